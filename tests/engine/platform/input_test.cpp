/*
 * Feeds key, mouse, touch, pad and window events by hand into the input state and reads back what
 * a game would see in that frame. begin_frame() opens a frame: it clears what lasts for one frame,
 * such as edges, wheel travel and ended touches, while held keys, positions and a quit request
 * carry over. Events therefore have to come after it and before the reads. The last test turns
 * keys and a pad's stick into one direction.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;

// What a key shows in each of a run of frames.
struct KeyFrame {
  // look() and the expected lists fill these by position, so their order matters.
  bool down, held, up;
  // Lets a whole run of frames be compared in one check.
  bool operator==(const KeyFrame&) const = default;
};

KeyFrame look(const Input& input, Key key) {
  return {input.went_down(key), input.held(key), input.went_up(key)};
}

TEST(Input, AKeyHeldForFramesGoesDownOnceAndUpOnce) {
  Input input;
  std::vector<KeyFrame> seen;
  for (int frame = 0; frame < 5; ++frame) {
    // Has to come before the frame's events, as it would otherwise wipe the edges they set.
    input.begin_frame();
    if (frame == 1) input.press(Key::kC);
    if (frame == 2) input.press(Key::kC);  // a key repeat changes nothing
    if (frame == 3) input.release(Key::kC);
    seen.push_back(look(input, Key::kC));
  }
  const std::vector<KeyFrame> expected{{false, false, false},
                                       {true, true, false},
                                       {false, true, false},
                                       {false, false, true},
                                       {false, false, false}};
  EXPECT_EQ(seen, expected);
}

TEST(Input, APressAndReleaseInOneFrameShowBothEdges) {
  Input input;
  input.begin_frame();
  input.press(Key::kX);
  input.release(Key::kX);
  // Not held at the end of the frame, yet both edges show, so a tap shorter than a frame is not
  // lost.
  EXPECT_EQ(look(input, Key::kX), (KeyFrame{true, false, true}));
  input.begin_frame();
  EXPECT_EQ(look(input, Key::kX), (KeyFrame{false, false, false}));
}

TEST(Input, AReleaseOfAKeyNotHeldIsIgnored) {
  Input input;
  input.begin_frame();
  input.release(Key::kSpace);
  EXPECT_FALSE(input.went_up(Key::kSpace));
}

TEST(Input, MouseButtonsAndWheelAreKeptPerFrame) {
  Input input;
  input.begin_frame();
  input.move_mouse({10, 20});
  input.press_mouse(engine::MouseButton::kLeft);
  // Scrolls within a frame add up: 1 + 2 = 3. The next begin_frame() sets the sum back to zero,
  // while the button stays held and the mouse keeps its position.
  input.scroll({0, 1});
  input.scroll({0, 2});
  EXPECT_TRUE(input.mouse_went_down(engine::MouseButton::kLeft));
  EXPECT_EQ(input.wheel(), Vec2(0, 3));
  input.begin_frame();
  EXPECT_FALSE(input.mouse_went_down(engine::MouseButton::kLeft));
  EXPECT_TRUE(input.mouse_held(engine::MouseButton::kLeft));
  EXPECT_EQ(input.wheel(), Vec2(0, 0));
  EXPECT_EQ(input.mouse_position(), Vec2(10, 20));
}

TEST(Input, SeveralTouchesAreTrackedByTheirIds) {
  Input input;
  input.begin_frame();
  input.touch_down(7, {100, 100});
  input.touch_down(3, {500, 300});
  ASSERT_EQ(input.touches().size(), 2u);
  // Touches are listed in the order they began, not by id: 7 came before 3.
  EXPECT_EQ(input.touches()[0].id, 7);
  EXPECT_TRUE(input.touch(3)->began);

  input.begin_frame();
  input.touch_move(3, {520, 310});
  // Lifting a finger marks its touch as ended but leaves it in the list until the next
  // begin_frame().
  input.touch_up(7, {110, 100});
  EXPECT_FALSE(input.touch(3)->began);
  EXPECT_EQ(input.touch(3)->position, Vec2(520, 310));
  ASSERT_EQ(input.touches().size(), 2u);
  EXPECT_TRUE(input.touches()[0].ended);  // lifted this frame, still readable

  input.begin_frame();
  ASSERT_EQ(input.touches().size(), 1u);
  // Touch 3 has moved up from index 1 to index 0, so an index does not identify a finger across
  // frames; the id does.
  EXPECT_EQ(input.touches()[0].id, 3);
  EXPECT_EQ(input.touch(7), nullptr);
}

TEST(Input, ATouchBeyondTheLimitIsDroppedAndAnUnknownIdIgnored) {
  Input input;
  input.begin_frame();
  // Two more fingers than there is room for: the surplus is dropped, and the list stays at its
  // limit.
  for (int id = 0; id < Input::kMaxTouches + 2; ++id) input.touch_down(id, {0, 0});
  EXPECT_EQ(input.touches().size(), static_cast<std::size_t>(Input::kMaxTouches));
  input.touch_up(99, {0, 0});
  input.touch_move(98, {0, 0});
  EXPECT_EQ(input.touch(99), nullptr);
}

TEST(Input, PadsArePluggedInAndOutWhileRunning) {
  Input input;
  input.begin_frame();
  input.pad_added(12, "pad");
  ASSERT_EQ(input.pads().size(), 1u);
  EXPECT_TRUE(input.pads()[0].just_connected);
  input.pad_button(12, engine::PadButton::kA, true);
  // -2 is first limited to -1 and then turned over, which gives the 1 expected below.
  input.pad_axis(12, engine::PadAxis::kLeftY, -2);  // clamped, and y reads up for the game
  // A trigger has no negative side, so -0.5 ends up as 0.
  input.pad_axis(12, engine::PadAxis::kRightTrigger, -0.5f);
  EXPECT_TRUE(input.pad(12)->button_went_down(engine::PadButton::kA));
  EXPECT_EQ(input.pad(12)->left_stick(), Vec2(0, 1));
  EXPECT_EQ(input.pad(12)->axis(engine::PadAxis::kRightTrigger), 0.0f);

  input.begin_frame();
  EXPECT_FALSE(input.pad(12)->just_connected);
  // Unplugging lets go of the pad's held buttons, so the game gets the release it would otherwise
  // wait for. The pad stays listed as disconnected until the next begin_frame().
  input.pad_removed(12);
  EXPECT_FALSE(input.pad(12)->connected);
  EXPECT_TRUE(input.pad(12)->button_went_up(engine::PadButton::kA));
  input.begin_frame();
  EXPECT_TRUE(input.pads().empty());
}

TEST(Input, LosingFocusLetsGoOfEverythingHeld) {
  Input input;
  input.begin_frame();
  input.press(Key::kW);
  input.press_mouse(engine::MouseButton::kRight);
  input.touch_down(1, {5, 5});
  input.begin_frame();
  // Releases made while another window has the focus may not arrive here, so keys and buttons get
  // their up edge now. The touch is removed at once, unlike one ended by touch_up(), which stays
  // readable for the frame.
  input.set_focus(false);
  EXPECT_TRUE(input.window().focus_lost);
  EXPECT_TRUE(input.went_up(Key::kW));
  EXPECT_FALSE(input.held(Key::kW));
  EXPECT_TRUE(input.mouse_went_up(engine::MouseButton::kRight));
  EXPECT_TRUE(input.touch(1) == nullptr);
  input.begin_frame();
  input.set_focus(true);
  EXPECT_TRUE(input.window().focus_gained);
  EXPECT_FALSE(input.window().focus_lost);
}

TEST(Input, QuitStaysAskedForAndResizingShowsForOneFrame) {
  Input input;
  input.begin_frame();
  input.request_quit();
  input.set_size({800, 600}, {1600, 1200});
  EXPECT_TRUE(input.window().resized);
  // Ends the one-frame resized flag; the sizes themselves and the quit request remain.
  input.begin_frame();
  EXPECT_TRUE(input.window().quit_requested);
  EXPECT_FALSE(input.window().resized);
  EXPECT_EQ(input.window().drawable_size, (engine::PixelSize{1600, 1200}));
}

TEST(PushedDirection, ComesFromKeysOrTheStickPushedFurthest) {
  struct Case {
    std::vector<Key> keys;
    Vec2 stick;  // as the hardware reports it: y down
    Vec2 expected;
  };
  // About 0.707 on both axes, so that two keys together push with length 1 rather than 1.41.
  const float diagonal = std::sqrt(0.5f);
  // The dead zone ends at 0.15 and the rest is stretched to the full range: 0.575 gives (0.575 -
  // 0.15) / 0.85 = 0.5. In the last case the stick's 0.5 comes to about 0.41, less than the key's
  // 1. Opposite keys cancel out.
  const Case cases[] = {
      {{}, {0, 0}, {0, 0}},
      {{Key::kW}, {0, 0}, {0, 1}},
      {{Key::kLeft}, {0, 0}, {-1, 0}},
      {{Key::kW, Key::kD}, {0, 0}, {diagonal, diagonal}},
      {{Key::kA, Key::kD}, {0, 0}, {0, 0}},
      {{}, {0.1f, 0}, {0, 0}},          // inside the dead zone
      {{}, {0, -1}, {0, 1}},            // pushed away from the player
      {{}, {0.575f, 0}, {0.5f, 0}},     // halfway between the dead zone and the rim
      {{Key::kS}, {0.5f, 0}, {0, -1}},  // the keys push further
  };
  for (const Case& c : cases) {
    // A new state for each case, so that no key stays held from the one before.
    Input input;
    input.begin_frame();
    input.pad_added(1, "pad");
    input.pad_axis(1, engine::PadAxis::kLeftX, c.stick.x);
    input.pad_axis(1, engine::PadAxis::kLeftY, c.stick.y);
    for (Key key : c.keys) input.press(key);
    const Vec2 got = engine::pushed_direction(input);
    EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.stick.x << "," << c.stick.y;
    EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.stick.x << "," << c.stick.y;
  }
}

}  // namespace
