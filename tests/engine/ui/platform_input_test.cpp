// The platform's input as the kit sees it: pointers, navigation, the stick and the screen.

#include "engine/ui/platform_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/input.h"
#include "engine/ui/ui.h"
#include "tests/engine/ui/ui_fixture.h"

namespace test {
namespace {

using engine::Input;
using engine::Key;
using engine::MouseButton;
using engine::PadButton;
using engine::Vec2;
using namespace engine::ui;
using Action = PointerEvent::Action;

// A pointer event cut down to the fields compared here; the defaulted equality lets whole vectors
// be checked at once, order included.
struct Sent {
  Action action;
  int id;
  Vec2 at;
  bool mouse;
  bool operator==(const Sent&) const = default;
};

// Drives the feed by hand, without a world or UI updates, so the tests see the translated input
// before anything consumes it. The feed is built from input and ui and so has to be declared after
// them.
struct FeedFixture : ::testing::Test {
  Input input;
  UiSystem ui;
  PlatformInputFeed feed{input, ui};

  // One frame: the platform starts it, `what` feeds it, the adapter translates it.
  template <class F>
  UiInput frame(F what) {
    // Clearing first keeps the last frame's events out of this result. The platform frame has to
    // begin before `what` runs, so that its presses and releases count as this frame's. The input
    // is returned as a copy, which later frames don't change.
    ui.input().clear();
    input.begin_frame();
    what();
    feed.poll_input();
    return ui.input();
  }
  UiInput frame() {
    return frame([] {});
  }
  static std::vector<Sent> sent(const UiInput& in) {
    std::vector<Sent> out;
    for (const PointerEvent& e : in.pointers) out.push_back({e.action, e.id, e.position, e.mouse});
    return out;
  }
};

constexpr int kMouse = PlatformInputFeed::kMousePointer;

TEST_F(FeedFixture, MouseMovesPressesAndReleasesAsOneHoveringPointer) {
  EXPECT_TRUE(sent(frame()).empty()) << "a mouse that never moved says nothing";
  // The move comes before the press, so the press lands on a pointer that is already in place.
  EXPECT_EQ(sent(frame([&] {
              input.move_mouse({10, 20});
              input.press_mouse(MouseButton::kLeft);
            })),
            (std::vector<Sent>{{Action::kMove, kMouse, {10, 20}, true},
                               {Action::kPress, kMouse, {10, 20}, true}}));
  EXPECT_TRUE(sent(frame()).empty()) << "held still";
  // The mouse hasn't moved, so the release carries its last position and no move goes before it.
  EXPECT_EQ(sent(frame([&] { input.release_mouse(MouseButton::kLeft); })),
            (std::vector<Sent>{{Action::kRelease, kMouse, {10, 20}, true}}));
  EXPECT_TRUE(sent(frame([&] { input.press_mouse(MouseButton::kRight); })).empty())
      << "only the left button clicks";
}

TEST_F(FeedFixture, TwoEdgesInOneFrameKeepTheirOrder) {
  EXPECT_EQ(sent(frame([&] {
              input.press_mouse(MouseButton::kLeft);
              input.release_mouse(MouseButton::kLeft);
            })),
            (std::vector<Sent>{{Action::kPress, kMouse, {0, 0}, true},
                               {Action::kRelease, kMouse, {0, 0}, true}}));
  frame([&] { input.press_mouse(MouseButton::kLeft); });
  // The button is down both before and after this frame, so comparing the two states would show
  // nothing; the edges themselves have to be passed on.
  EXPECT_EQ(sent(frame([&] {
              input.release_mouse(MouseButton::kLeft);
              input.press_mouse(MouseButton::kLeft);
            })),
            (std::vector<Sent>{{Action::kRelease, kMouse, {0, 0}, true},
                               {Action::kPress, kMouse, {0, 0}, true}}));
}

TEST_F(FeedFixture, TouchesAreSeparatePointersThatNeverShareTheMousesId) {
  const std::int64_t kFinger = 0, kThumb = 987654321;  // ids as the platform gives them
  // The platform's ids are replaced by small ones counted from 1: raw id 0 becomes 1 and 987654321
  // becomes 2.
  EXPECT_EQ(sent(frame([&] {
              input.touch_down(kFinger, {5, 5});
              input.touch_down(kThumb, {50, 50});
            })),
            (std::vector<Sent>{{Action::kPress, 1, {5, 5}, false},
                               {Action::kPress, 2, {50, 50}, false}}));
  EXPECT_EQ(sent(frame([&] {
              input.touch_move(kThumb, {60, 50});
            })),
            (std::vector<Sent>{{Action::kMove, 2, {60, 50}, false}}))
      << "only what moved";
  // The finger is lifted away from where it was last seen, so a move to the new place is sent
  // before the release.
  EXPECT_EQ(
      sent(frame([&] {
        input.touch_up(kFinger, {7, 5});
      })),
      (std::vector<Sent>{{Action::kMove, 1, {7, 5}, false}, {Action::kRelease, 1, {7, 5}, false}}));
  // The thumb still holds id 2, so the new finger gets 1, which the first finger gave back.
  EXPECT_EQ(
      sent(frame([&] {
        input.touch_down(42, {1, 1});
        input.touch_up(42, {1, 1});
      })),
      (std::vector<Sent>{{Action::kPress, 1, {1, 1}, false}, {Action::kRelease, 1, {1, 1}, false}}))
      << "a tap within one frame, on the freed id";
}

TEST_F(FeedFixture, LosingFocusCancelsWhatWasHeldInsteadOfClicking) {
  frame([&] {
    input.move_mouse({3, 4});
    input.press_mouse(MouseButton::kLeft);
    input.touch_down(9, {30, 40});
  });
  // Both pointers are cancelled at their last positions. A release here could count as a click on
  // whatever lies beneath.
  EXPECT_EQ(sent(frame([&] { input.set_focus(false); })),
            (std::vector<Sent>{{Action::kCancel, kMouse, {3, 4}, true},
                               {Action::kCancel, 1, {30, 40}, false}}));
  // Once cancelled, they are forgotten and not cancelled again.
  EXPECT_TRUE(sent(frame()).empty());
}

TEST_F(FeedFixture, KeysAndPadButtonsNavigate) {
  // Six keys pressed in one frame give six actions; none replaces another.
  EXPECT_EQ(
      frame([&] {
        for (Key k : {Key::kUp, Key::kDown, Key::kLeft, Key::kRight, Key::kReturn, Key::kEscape})
          input.press(k);
      }).nav,
      (std::vector<NavAction>{NavAction::kUp, NavAction::kDown, NavAction::kLeft, NavAction::kRight,
                              NavAction::kConfirm, NavAction::kBack}));
  EXPECT_TRUE(frame().nav.empty()) << "held keys do not repeat";
  input.pad_added(3, "pad");
  // The keys from above are still down, so this list also shows that they add nothing to the pad's
  // actions.
  EXPECT_EQ(frame([&] {
              for (PadButton b : {PadButton::kDpadUp, PadButton::kDpadDown, PadButton::kDpadLeft,
                                  PadButton::kDpadRight, PadButton::kA, PadButton::kB})
                input.pad_button(3, b, true);
            }).nav,
            (std::vector<NavAction>{NavAction::kUp, NavAction::kDown, NavAction::kLeft,
                                    NavAction::kRight, NavAction::kConfirm, NavAction::kBack}));
}

TEST_F(FeedFixture, SpaceConfirmsAsEnterDoes) {
  EXPECT_EQ(frame([&] { input.press(Key::kSpace); }).nav,
            std::vector<NavAction>{NavAction::kConfirm});
  EXPECT_TRUE(frame().nav.empty()) << "held, it does not repeat";
}

TEST_F(FeedFixture, AFlickOfTheLeftStickStepsOnceUntilItComesBack) {
  input.pad_added(1, "pad");
  // Sets both axes and returns the actions of that one frame. The raw y axis points down, so -0.9
  // is a push up.
  const auto push = [&](float x, float y_down) {
    return frame([&] {
             input.pad_axis(1, engine::PadAxis::kLeftX, x);
             input.pad_axis(1, engine::PadAxis::kLeftY, y_down);
           })
        .nav;
  };
  EXPECT_EQ(push(0, -0.9f), std::vector<NavAction>{NavAction::kUp}) << "pushed away";
  EXPECT_TRUE(push(0, -1).empty()) << "still pushed";
  EXPECT_TRUE(push(0.45f, 0).empty()) << "not back under the rearm yet, and too weak";
  // This weak deflection gives no step itself but rearms the stick, so the next push counts again.
  EXPECT_TRUE(push(0.1f, 0).empty());
  // Only the stronger axis steps: the 0.2 downwards adds no kDown.
  EXPECT_EQ(push(0.8f, 0.2f), std::vector<NavAction>{NavAction::kRight});
}

TEST_F(FeedFixture, StickComesFromKeysOrTheLeftStickPastItsDeadZone) {
  // Two keys together give a diagonal of length 1, so 1 / sqrt(2) = 0.7071 on each axis and not 1.
  const Vec2 keys = frame([&] {
                      input.press(Key::kW);
                      input.press(Key::kD);
                    }).stick;
  EXPECT_NEAR(keys.x, 0.7071f, 1e-3f);
  EXPECT_NEAR(keys.y, 0.7071f, 1e-3f);
  // The keys are let go first, so that what follows comes from the pad alone.
  frame([&] {
    input.release(Key::kW);
    input.release(Key::kD);
  });
  input.pad_added(1, "pad");
  // Inside the dead zone the result is exactly zero, not a small rest.
  EXPECT_EQ(frame([&] { input.pad_axis(1, engine::PadAxis::kLeftX, 0.1f); }).stick, Vec2(0, 0));
  const Vec2 pulled = frame([&] {
                        // Puts x back to rest, so that only y is deflected.
                        input.pad_axis(1, engine::PadAxis::kLeftX, 0);
                        input.pad_axis(1, engine::PadAxis::kLeftY, 1);
                      }).stick;
  EXPECT_NEAR(pulled.y, -1, 1e-3f) << "pulled towards the player, the stick's y down";
}

TEST_F(FeedFixture, ScreenFollowsTheDrawableSizeWhileThereIsOne) {
  ui.set_screen_size({800, 600});
  frame();
  EXPECT_EQ(ui.screen_size(), Vec2(800, 600)) << "no window: as set";
  // The second size, the drawable's, becomes the screen size, not the 960 by 540 given first.
  frame([&] { input.set_size({960, 540}, {1920, 1080}); });
  EXPECT_EQ(ui.screen_size(), Vec2(1920, 1080));
}

TEST(PlatformInputFeed, AClickOfTheMouseReachesAButtonInTheSameFrame) {
  TestWorld tw;
  Input input;
  UiSystem ui;
  PlatformInputFeed feed{input, ui};
  tw.world.add_system(feed);  // before the UI system: its input is routed in the same frame
  tw.world.add_system(ui);
  FixedFont font;
  ui.set_font(&font);
  Widget& w = tw.world.create("Button").add<Widget>();
  w.pin(anchor::kTopLeft);
  w.set_size({100, 50});
  Button& button = w.object().add<Button>();
  int clicks = 0;
  button.on_click.add(nullptr, [&] { ++clicks; });
  // Move, press and release all fall before the single frame, which still has to produce the
  // click; (20, 20) lies inside the 100 by 50 button at the top left.
  input.move_mouse({20, 20});
  input.press_mouse(MouseButton::kLeft);
  input.release_mouse(MouseButton::kLeft);
  tw.frames(1);
  EXPECT_EQ(clicks, 1);
  // The systems are locals declared after the world and so are destroyed before it; they are taken
  // out first, so that the world doesn't outlive systems it still refers to.
  tw.world.remove_system(ui);
  tw.world.remove_system(feed);
}

}  // namespace
}  // namespace test
