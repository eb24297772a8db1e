/*
 * Builds the sample screen, opens its popup and draws it at three widths, checking that each quad
 * stays on the screen.
 */
#include "tests/engine/ui/test_screen.h"

#include "tests/engine/ui/ui_fixture.h"

namespace test {
namespace {

using namespace engine::ui;

TEST_F(UiFixture, TheTestScreenBuildsAndDrawsWithinTheScreenAtEveryAspect) {
  engine::Object& root = build_test_screen(tw.world);
  // The windows show during this frame, so the popup can be opened only after it.
  frame();
  open_test_popup(root);
  for (engine::Vec2 size :
       {engine::Vec2{960, 720}, engine::Vec2{1280, 720}, engine::Vec2{1680, 720}}) {
    // The frame after the resize lets the layout follow before the list is built.
    ui.set_screen_size(size);
    frame();
    ui.build_draw_list();
    EXPECT_GT(ui.draw_list().quad_count(), 300);
    for (const DrawCommand& c : ui.draw_list().commands()) {
      if (c.kind != DrawCommand::Kind::kQuad) continue;
      for (engine::Vec2 p : c.corners) {
        // Half a pixel of slack allows for rounding at the borders.
        EXPECT_GE(p.x, -0.5f);
        EXPECT_LE(p.x, size.x + 0.5f);
        EXPECT_GE(p.y, -0.5f);
        EXPECT_LE(p.y, size.y + 0.5f);
      }
    }
  }
  EXPECT_TRUE(root.find("Settings/Language")->get<PopupList>()->is_open());
}

}  // namespace
}  // namespace test
