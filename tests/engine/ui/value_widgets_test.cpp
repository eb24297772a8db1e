/*
 * Drives a slider, a progress bar and a popup list both from code and with the pointer, and checks
 * that the two routes give the same results. Each test builds a small widget tree on the fixture's
 * screen, adds the control to the parent widget and records what on_change reports. It then
 * compares those reports with what the child widgets show, such as the fill amount or the caption
 * text.
 */
#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace test {
namespace {

using engine::Vec2;
using namespace engine::ui;

// The slider is given no reference to its fill or thumb, so the children stand under their names
// before it is added; members initialise in declaration order. The bar spans x 100 to 500 and y
// 100 to 140.
struct SliderFixture : UiFixture {
  Widget& root = screen();
  Sprite& back = widget<Sprite>("Music", &root.object(), {400, 40}, anchor::kTopLeft, {100, 100});
  Sprite& fill = widget<Sprite>("Foreground", &back.object(), {400, 40});
  Widget& thumb = widget("Thumb", &back.object(), {30, 30});
  Slider& slider = back.object().add<Slider>();
  std::vector<float> changes;

  SliderFixture() {
    thumb.set_pivot(anchor::kCenter);
    slider.on_change.add(this, [this](float v) { changes.push_back(v); });
  }
};

TEST_F(SliderFixture, AValueSetByCodeNotifiesAsAPlayersChangeDoes) {
  slider.set_value(0.75f);
  EXPECT_EQ(changes, (std::vector<float>{0.75f}));
  EXPECT_FLOAT_EQ(fill.fill_amount(), 0.75f);
  EXPECT_EQ(fill.fill(), Fill::kHorizontal);
  slider.set_value(0.75f);  // no change, no notification
  // Out of range values are clamped before they are stored and reported, so 2 arrives as 1.
  slider.set_value(2);
  EXPECT_EQ(changes, (std::vector<float>{0.75f, 1}));
}

TEST_F(SliderFixture, PressAndDragSetTheValueFromThePointer) {
  // The value is the pointer's distance along the 400 wide bar: (200 - 100) / 400 = 0.25. Later x
  // = 400 gives 0.75, and x = 900 would give 2 and is clamped to 1.
  press({200, 120});
  frame();
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
  move({400, 300});  // off the bar vertically still drags
  frame();
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
  move({900, 120});
  frame();
  EXPECT_FLOAT_EQ(slider.value(), 1);
  // The thumb's rectangle is read after a layout pass; at value 1 its centre sits on the bar's
  // right end, 100 + 400.
  ui.layout();
  EXPECT_NEAR(thumb.rect().center().x, 500, 1e-3f);
}

TEST_F(SliderFixture, StepsSnapTheValue) {
  // Five steps include both ends, so they lie 0.25 apart, and 0.3 goes to the nearest one.
  slider.steps = 5;
  slider.set_value(0.3f);
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
}

TEST_F(UiFixture, AProgressBarFillsItsForeground) {
  auto& bar = widget("Health", &screen().object(), {300, 20});
  auto& fore = widget<Sprite>("Foreground", &bar.object(), {300, 20});
  auto& progress = bar.object().add<ProgressBar>();
  // Starts outside the range of the bar, so a missing notification cannot pass for a value.
  float seen = -1;
  progress.on_change.add(this, [&](float v) { seen = v; });
  progress.set_value(4.0f / 6.0f);
  EXPECT_FLOAT_EQ(fore.fill_amount(), 4.0f / 6.0f);
  EXPECT_FLOAT_EQ(seen, 4.0f / 6.0f);
}

struct PopupFixture : UiFixture {
  Widget& root = screen();
  Sprite& box = widget<Sprite>("Language", &root.object(), {200, 40}, anchor::kTopLeft, {100, 100});
  Label& caption = widget<Label>("Label", &box.object(), {200, 40});
  PopupList& list = box.object().add<PopupList>();
  std::vector<std::string> changes;

  PopupFixture() {
    list.entries = {"English", "Russian"};
    list.row_height = 40;
    list.on_change.add(this, [this](const std::string& v) { changes.push_back(v); });
  }
};

TEST_F(PopupFixture, AValueSetByCodeShowsAndNotifies) {
  list.set_value("Russian");
  EXPECT_EQ(caption.text(), "Russian");
  list.set_value("Russian");
  EXPECT_EQ(changes, (std::vector<std::string>{"Russian"}));
}

TEST_F(PopupFixture, AClickOpensTheListBelowAndAnEntryChoosesItsValue) {
  tap({150, 120});
  ASSERT_TRUE(list.is_open());
  frame();
  // Rows of 40 below the box, which ends at y = 140: "Russian" spans 180 to 220.
  tap({150, 200});
  EXPECT_FALSE(list.is_open());
  EXPECT_EQ(changes, (std::vector<std::string>{"Russian"}));
  EXPECT_EQ(caption.text(), "Russian");
}

TEST_F(PopupFixture, APressOutsideClosesTheOpenList) {
  tap({150, 120});
  frame();
  // This point is outside both the box and its rows, so the list closes without a choice.
  tap({900, 600});
  EXPECT_FALSE(list.is_open());
  EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace test
