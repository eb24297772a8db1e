/*
 * Checks how a window fades its panel in and out, when it reports each stage and when the button
 * inside it can be clicked. The fixture shortens the fade to 0.1 s and counts the notifications
 * and clicks. Tests then step a few frames to stop partway through a fade, or ten to run past its
 * end.
 */
#include "tests/engine/ui/ui_fixture.h"

namespace test {
namespace {

using namespace engine::ui;

struct WindowFixture : UiFixture {
  Widget& root = screen();
  Panel& panel = widget<Panel>("Window", &root.object(), {400, 300}, anchor::kTopLeft);
  Window& window = panel.object().add<Window>();
  Button& ok = widget<Sprite>("Ok", &panel.object(), {100, 50}, anchor::kTopLeft, {10, 10})
                   .object()
                   .add<Button>();
  int shown = 0, hidden = 0, clicks = 0;

  WindowFixture() {
    window.fade_seconds = 0.1f;
    window.on_shown.add(this, [this] { ++shown; });
    window.on_hidden.add(this, [this] { ++hidden; });
    ok.on_click.add(this, [this] { ++clicks; });
  }
};

TEST_F(WindowFixture, StartsHiddenAndTakesNoInput) {
  frame();
  EXPECT_FALSE(window.open());
  EXPECT_FLOAT_EQ(panel.alpha(), 0);
  // This point lies inside the button, which covers 10 to 110 across and 10 to 60 down.
  tap({20, 20});
  EXPECT_EQ(clicks, 0);
}

TEST_F(WindowFixture, ShowFadesInOnRealTimeAndReportsWhenComplete) {
  tw.world.time().time_scale = 0;  // the windows pause the game
  window.show();
  // Each frame lasts 0.02 s, so two cover 0.04 of the 0.1 s fade and give alpha 0.4; three more
  // complete it.
  frame(2);
  EXPECT_NEAR(panel.alpha(), 0.4f, 1e-4f);
  EXPECT_EQ(shown, 0);
  frame(3);
  EXPECT_FLOAT_EQ(panel.alpha(), 1);
  EXPECT_EQ(shown, 1);
  tap({20, 20});
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowFixture, ShowingAShownWindowReportsAgain) {
  window.show();
  frame(10);
  window.show();
  // The panel is already opaque, so one frame is enough for the second report.
  frame();
  EXPECT_EQ(shown, 2);
}

TEST_F(WindowFixture, ReportsAnOpeningOnlyWhenItWasNotOpen) {
  int openings = 0;
  window.on_opening.add(this, [&openings] { ++openings; });
  window.show();
  EXPECT_EQ(openings, 1);  // at once, before the fade
  frame(10);
  window.show();
  EXPECT_EQ(openings, 1);
  // No frame runs between hide() and show(), so the call to hide() alone must end the open state.
  window.hide();
  window.show();  // reopened while it was still fading out
  EXPECT_EQ(openings, 2);
}

TEST_F(WindowFixture, AHidingWindowTakesNoMoreClicks) {
  window.show();
  frame(10);
  window.hide();
  // The fade out has not been run to its end yet: input has to stop when hiding begins, not when
  // the panel has vanished.
  tap({20, 20});
  EXPECT_EQ(clicks, 0);
  frame(10);
  EXPECT_EQ(hidden, 1);
  EXPECT_FLOAT_EQ(panel.alpha(), 0);
}

TEST_F(WindowFixture, ShowActivatesAnInactiveWindow) {
  panel.object().set_active(false);
  frame();
  window.show();
  frame(10);
  EXPECT_TRUE(panel.object().active());
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace test
