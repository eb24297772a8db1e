/*
 * Checks which hit area a pointer reaches and what it reports: clicks, releases, drags, hover and
 * scroll. Two overlapping squares log their clicks by name into one vector, so a test compares
 * both who was clicked and in what order. Simple cases use tap; the others queue presses, moves
 * and releases themselves and run a frame to have them routed.
 */
#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace test {
namespace {

using engine::Vec2;
using namespace engine::ui;

struct Overlap : UiFixture {
  Widget& root = screen();
  // Two squares overlapping from (150, 150) to (200, 200); "Top" is created later.
  Widget& bottom = widget("Bottom", &root.object(), {100, 100}, anchor::kTopLeft, {100, 100});
  Widget& top = widget("Top", &root.object(), {100, 100}, anchor::kTopLeft, {150, 150});
  HitArea& bottom_hit = bottom.object().add<HitArea>();
  HitArea& top_hit = top.object().add<HitArea>();
  std::vector<std::string> clicks;

  Overlap() {
    bottom_hit.on_click.add(this, [this](const PointerInfo&) { clicks.push_back("bottom"); });
    top_hit.on_click.add(this, [this](const PointerInfo&) { clicks.push_back("top"); });
  }
};

TEST_F(Overlap, ThePressGoesToTheTopmostHitArea) {
  // The first point lies in both squares, the second only in the bottom one and the third only in
  // the top one.
  tap({175, 175});
  tap({120, 120});
  tap({240, 240});
  EXPECT_EQ(clicks, (std::vector<std::string>{"top", "bottom", "top"}));
}

TEST_F(Overlap, DepthDecidesWhichIsOnTop) {
  // Depth outranks creation order, so the square created first now takes the shared point.
  bottom.set_depth(1);
  tap({175, 175});
  EXPECT_EQ(clicks, (std::vector<std::string>{"bottom"}));
}

TEST_F(Overlap, ADisabledHitAreaLetsThePressThroughToTheOneBelow) {
  top_hit.set_enabled(false);
  tap({175, 175});
  // Only the disabled square covers this point, so the tap adds nothing to the log.
  tap({240, 240});
  EXPECT_EQ(clicks, (std::vector<std::string>{"bottom"}));
}

TEST_F(Overlap, AnInvisibleOrInactiveWidgetTakesNoInput) {
  top.set_alpha(0);
  tap({175, 175});
  // Alpha is restored first, so that the second tap tests the inactive object alone.
  top.set_alpha(1);
  top.object().set_active(false);
  tap({176, 176});
  EXPECT_EQ(clicks, (std::vector<std::string>{"bottom", "bottom"}));
}

TEST_F(Overlap, AChildOfAClippingPanelTakesNoInputOutsideThePanel) {
  auto& panel = widget<Panel>("Panel", &root.object(), {50, 50}, anchor::kTopLeft, {400, 400});
  panel.set_clipping(true);
  auto& inside = widget("Inside", &panel.object(), {100, 100});
  inside.object().add<HitArea>().on_click.add(
      this, [this](const PointerInfo&) { clicks.push_back("inside"); });
  tap({420, 420});
  // Inside the 100 wide child but beyond the panel, which ends at 450.
  tap({480, 480});
  EXPECT_EQ(clicks, (std::vector<std::string>{"inside"}));
}

TEST_F(Overlap, AClickNeedsTheReleaseOverTheSameArea) {
  int releases = 0;
  top_hit.on_release.add(this, [&](const PointerInfo&) { ++releases; });
  press({175, 175});
  frame();
  release({500, 500});
  frame();
  EXPECT_TRUE(clicks.empty());
  // The pressed area still hears of the release outside it; only the click is withheld.
  EXPECT_EQ(releases, 1);
}

TEST_F(Overlap, DragsReachThePressedAreaEvenOutsideIt) {
  Vec2 dragged{0, 0};
  top_hit.on_drag.add(this, [&](const PointerInfo&, Vec2 d) { dragged += d; });
  press({175, 175});
  frame();
  move({185, 170});
  move({600, 100});
  frame();
  // The steps add up to the whole way from the press: 600 - 175 = 425 and 100 - 175 = -75.
  EXPECT_EQ(dragged, (Vec2{425, -75}));
  EXPECT_TRUE(top_hit.pressed());
}

TEST_F(Overlap, TwoTouchesHoldTwoAreasAtOnce) {
  press({175, 175}, 1);
  press({110, 110}, 2);
  frame();
  EXPECT_TRUE(top_hit.pressed());
  EXPECT_TRUE(bottom_hit.pressed());
  // Lifting the second finger ends its own press only, and the first stays held.
  release({110, 110}, 2);
  frame();
  EXPECT_TRUE(top_hit.pressed());
  EXPECT_EQ(clicks, (std::vector<std::string>{"bottom"}));
}

TEST_F(Overlap, TheMouseHoversTheTopmostArea) {
  pointer(PointerEvent::Action::kMove, {175, 175}, 0, true);
  frame();
  EXPECT_TRUE(top_hit.hovered());
  EXPECT_FALSE(bottom_hit.hovered());
  pointer(PointerEvent::Action::kMove, {120, 120}, 0, true);
  frame();
  EXPECT_FALSE(top_hit.hovered());
  EXPECT_TRUE(bottom_hit.hovered());
}

TEST_F(Overlap, TheWheelScrollsTheHoveredArea) {
  float scrolled = 0;
  bottom_hit.on_scroll.add(this, [&](float notches) { scrolled += notches; });
  pointer(PointerEvent::Action::kMove, {120, 120}, 0, true);
  // The move and the wheel arrive in the same frame, so hover has to be settled before the scroll
  // is handed out.
  ui.input().wheel = -2;
  frame();
  EXPECT_FLOAT_EQ(scrolled, -2);
}

TEST_F(Overlap, DisablingAPressedAreaEndsThePressWithoutAClick) {
  int releases = 0;
  top_hit.on_release.add(this, [&](const PointerInfo&) { ++releases; });
  press({175, 175});
  frame();
  // The press is ended by the deactivation, so the release queued after it must neither click nor
  // report a second release.
  top.object().set_active(false);
  release({175, 175});
  frame();
  EXPECT_EQ(releases, 1);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Overlap, AnAreaDestroyedByItsOwnClickIsSafe) {
  top_hit.on_click.add(
      this, [this](const PointerInfo&) { top.object().destroy(); }, 1);
  tap({175, 175});
  tap({175, 175});
  // The logging handler still runs for the first tap although its object is destroyed by that same
  // click; the second tap finds only the bottom square.
  EXPECT_EQ(clicks, (std::vector<std::string>{"top", "bottom"}));
}

}  // namespace
}  // namespace test
