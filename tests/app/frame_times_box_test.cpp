/*
 * Checks that the box showing frame times keeps clear of the HUD and scales with the UI. The first
 * test lays out the real HUD in a test world for several window shapes and compares its widget
 * rectangles with the box; the second needs only the box function.
 */
#include "app/frame_times_box.h"

#include <gtest/gtest.h>

#include "content/heroine/hud_layout.h"
#include "engine/ui/ui.h"
#include "tests/support/test_world.h"

namespace {

// [Units: pixels] Wider than "1000 fps  999.9 ms" in a 36-pixel font.
constexpr float kWidestText = 400;
constexpr int kFontPixels = 36;
constexpr float kFontAscent = 28;

struct Hud {
  engine::ui::UiSystem ui;
  test::TestWorld tw;
  engine::Object* game = nullptr;

  // The screen size is set before the frame runs, so the rectangles read afterwards belong to this
  // window.
  explicit Hud(engine::Vec2 screen) {
    ui.set_screen_size(screen);
    tw.world.add_system(ui);
    game = &tw.world.create("Game");
    content::heroine::build_hud(tw.world, *game);
    tw.frames(1);
  }
  // Detaches the system while both it and the world are still alive.
  ~Hud() { tw.world.remove_system(ui); }
  engine::ui::Rect rect(const char* path) const {
    // The path must name an existing object with a widget, as neither lookup is checked.
    return engine::ui::Widget::of(*game->find(path))->rect();
  }
};

// Turns a corner and size into two corners: x 10, y 20, w 30, h 40 becomes (10, 20) to (40, 60).
engine::ui::Rect AsUiRect(const engine::Rect& r) { return {{r.x, r.y}, {r.x + r.w, r.y + r.h}}; }

TEST(FrameTimesBox, HidesNoPartOfTheHudInAnyWindow) {
  for (const engine::Vec2 screen : {engine::Vec2{1280, 720}, engine::Vec2{640, 360},
                                    engine::Vec2{800, 600}, engine::Vec2{600, 700},
                                    engine::Vec2{2560, 1440}, engine::Vec2{3440, 1440}}) {
    SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
    Hud hud(screen);
    const engine::ui::Rect box = AsUiRect(
        app::frame_times_box(hud.ui.ui_scale(), kWidestText, kFontPixels, kFontAscent)
            .box);
    EXPECT_GE(box.min.x, 0);
    EXPECT_GE(box.min.y, 0);
    EXPECT_LE(box.max.x, screen.x);
    for (const char* part :
         {"Camera/HUD/LeftTop/Health", "Camera/HUD/LeftTop/Heart", "Camera/HUD/LeftTop/Experience",
          "Camera/HUD/RightTop/Coins", "Camera/HUD/RightMenu"})
      EXPECT_FALSE(box.overlaps(hud.rect(part))) << part;
  }
}

TEST(FrameTimesBox, GrowsWithTheUi) {
  const app::FrameTimesBox small = app::frame_times_box(1, 200, kFontPixels, kFontAscent);
  const app::FrameTimesBox large = app::frame_times_box(2, 200, kFontPixels, kFontAscent);
  EXPECT_FLOAT_EQ(large.box.h, 2 * small.box.h);
  EXPECT_FLOAT_EQ(large.box.w, 2 * small.box.w);
  EXPECT_FLOAT_EQ(large.text_scale, 2 * small.text_scale);
  // At UI scale 1 the font is shrunk or enlarged from its 36 pixels to exactly the wanted text
  // size.
  EXPECT_FLOAT_EQ(small.text_scale * kFontPixels, app::kFrameTimesTextSize);
}

}  // namespace
