/*
 * Checks how navigation actions move the focus between a window's buttons, click the focused one
 * and reach the window's back event. Each call of nav queues one action and runs one frame, so a
 * test reads as a series of finished steps. The first fixture opens its window without a fade; the
 * second reopens it with a main button, focus marks and a fade, during which actions are ignored.
 */
#include "tests/engine/ui/ui_fixture.h"

namespace test {
namespace {

using namespace engine::ui;

// A window with three buttons: Left and Right on a row, Below under Left.
struct NavigationFixture : UiFixture {
  Widget& root = screen();
  Panel& panel = widget<Panel>("Window", &root.object(), {600, 400}, anchor::kTopLeft);
  Window& window = panel.object().add<Window>();
  Button& left = button("Left", {50, 50});
  Button& right = button("Right", {300, 60});
  Button& below = button("Below", {60, 250});
  std::string clicked;

  // Runs from the member initialisers, so panel has to be declared above the buttons. The handler
  // keeps its own copy of the name, and touches clicked, which is declared below them, only once a
  // click comes.
  Button& button(std::string name, engine::Vec2 at) {
    auto& b = widget<Sprite>(name, &panel.object(), {150, 80}, anchor::kTopLeft, at)
                  .object()
                  .add<Button>();
    b.on_click.add(this, [this, name] { clicked += name; });
    return b;
  }
  void nav(NavAction action) {
    ui.input().nav.push_back(action);
    frame();
  }
  NavigationFixture() {
    // Without a fade the window takes input after a single frame.
    window.fade_seconds = 0;
    window.show();
    frame();
  }
};

TEST_F(NavigationFixture, TheFirstKeyFocusesTheTopLeftButton) {
  nav(NavAction::kDown);
  EXPECT_EQ(ui.focused(), &left);
  EXPECT_EQ(left.state(), ButtonState::kHover);
}

TEST_F(NavigationFixture, ArrowsMoveToTheNearestButtonThatWay) {
  // With nothing focused, the first action only puts the focus on Left; the second one moves it.
  nav(NavAction::kRight);
  nav(NavAction::kRight);
  EXPECT_EQ(ui.focused(), &right);
  nav(NavAction::kRight);  // nothing further right
  EXPECT_EQ(ui.focused(), &right);
  nav(NavAction::kLeft);
  nav(NavAction::kDown);
  EXPECT_EQ(ui.focused(), &below);
  EXPECT_EQ(left.state(), ButtonState::kNormal);
}

TEST_F(NavigationFixture, ConfirmClicksTheFocusedButton) {
  nav(NavAction::kRight);
  nav(NavAction::kRight);
  nav(NavAction::kConfirm);
  EXPECT_EQ(clicked, "Right");
}

TEST_F(NavigationFixture, DisabledButtonsAreSkipped) {
  right.set_enabled(false);
  nav(NavAction::kRight);
  // The only button to the right is disabled, so the focus stays where it is.
  nav(NavAction::kRight);
  EXPECT_EQ(ui.focused(), &left);
}

TEST_F(NavigationFixture, NothingMovesWithoutAnOpenWindow) {
  window.hide();
  frame();
  nav(NavAction::kDown);
  nav(NavAction::kConfirm);
  EXPECT_EQ(ui.focused(), nullptr);
  EXPECT_TRUE(clicked.empty());
}

TEST_F(NavigationFixture, ClosingTheWindowLetsGoOfTheFocus) {
  nav(NavAction::kDown);
  window.hide();
  frame(2);
  EXPECT_EQ(ui.focused(), nullptr);
  EXPECT_EQ(left.state(), ButtonState::kNormal);
}

TEST_F(NavigationFixture, BackReachesTheTopWindow) {
  int backs = 0;
  window.on_back.add(this, [&] { ++backs; });
  nav(NavAction::kBack);
  EXPECT_EQ(backs, 1);
}

// The same window with a main button, each with its focus mark, opening with a fade.
struct MainButtonFixture : NavigationFixture {
  static constexpr float kFade = 0.2f;  // [Units: s]
  MainButtonFixture() {
    // The base fixture has already opened the window, so it is closed again and the marks, main
    // button and fade are in place before the opening under test.
    window.hide();
    frame(2);
    for (Button* b : {&left, &right, &below}) {
      Widget& mark = widget<Sprite>("Focus", &b->object(), {160, 90}, anchor::kCenter);
      b->set_focus_mark(&mark);
    }
    window.set_main_button(&right);
    window.fade_seconds = kFade;
    // No frame follows, so each test starts with the window just beginning to open.
    window.show();
  }
  // Reads the mark's own active flag, whatever its parents' state; the button must have a child
  // named Focus.
  static bool marked(const Button& b) {
    return b.object().find("Focus")->active_self();
  }
};

TEST_F(MainButtonFixture, AWindowOpensWithItsMainButtonFocusedAndMarked) {
  frame(2);
  EXPECT_EQ(ui.focused(), &right);
  EXPECT_TRUE(marked(right));
  EXPECT_FALSE(marked(left));
  EXPECT_FALSE(marked(below));
}

TEST_F(MainButtonFixture, TheMarkFollowsTheFocus) {
  // Lets the fade of 0.2 s run out, since an action sent earlier would be dropped.
  frame(20);
  nav(NavAction::kLeft);
  EXPECT_EQ(ui.focused(), &left);
  EXPECT_TRUE(marked(left));
  EXPECT_FALSE(marked(right));
}

TEST_F(MainButtonFixture, PressesBeforeTheWindowHasOpenedDoNothingAndTheFirstAfterPressesIt) {
  nav(NavAction::kConfirm);
  nav(NavAction::kLeft);
  nav(NavAction::kConfirm);
  EXPECT_TRUE(clicked.empty());
  while (window.fading()) frame();
  nav(NavAction::kConfirm);
  // Right, not Left, shows that the kLeft sent during the fade was dropped too and not kept for
  // later.
  EXPECT_EQ(clicked, "Right");
}

TEST_F(MainButtonFixture, AWindowOpenedAgainFocusesItsMainButtonAgain) {
  frame(20);
  nav(NavAction::kLeft);
  window.hide();
  frame(20);
  EXPECT_FALSE(marked(left));
  window.show();
  frame(20);
  // The focus goes back to the main button, not to Left, which had it when the window closed.
  EXPECT_EQ(ui.focused(), &right);
}

}  // namespace
}  // namespace test
