#pragma once
// Input as per-frame state: keys by physical position, the mouse, touches, game pads and the
// window's events. Plain C++: SDL only feeds it (PlatformSystem), and tests and the autoplayer
// feed it through the same calls, so every way of running reads input alike.
//
// A frame: begin_frame() forgets the last frame's edges, then the feeders press, move and
// release, then the game reads. "Went down" and "went up" hold for exactly the frame in which
// they happened; a press and a release within one frame show both edges and leave it up.
// Positions are in drawable pixels (the renderer's), origin at the top left, y down.
//
// Costs: fixed storage, nothing allocates in a frame (a pad's name only when it is plugged in).

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/keys.h"

namespace engine {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

enum class MouseButton : std::uint8_t { kLeft, kMiddle, kRight, kBack, kForward };
inline constexpr int kMouseButtonCount = 5;

// In the order of SDL's game controller buttons (a layout like an Xbox pad: A at the bottom).
// clang-format off
enum class PadButton : std::uint8_t {
  kA, kB, kX, kY, kBack, kGuide, kStart, kLeftStick, kRightStick, kLeftShoulder,
  kRightShoulder, kDpadUp, kDpadDown, kDpadLeft, kDpadRight, kMisc, kPaddle1, kPaddle2,
  kPaddle3, kPaddle4, kTouchpad,
};
// clang-format on
inline constexpr int kPadButtonCount = 21;

// Sticks in [-1, 1] with y down as the hardware reports it; triggers in [0, 1].
enum class PadAxis : std::uint8_t { kLeftX, kLeftY, kRightX, kRightY, kLeftTrigger, kRightTrigger };
inline constexpr int kPadAxisCount = 6;

struct Touch {
  std::int64_t id = 0;  // the same from touch_down to touch_up
  Vec2 position{0, 0};  // [Units: drawable pixels]
  bool began = false;   // touched down this frame
  bool ended = false;   // lifted this frame; gone next frame
};

struct Pad {
  int id = -1;  // the platform's id of the device, unique while it is plugged in
  std::string name;
  bool connected = true;       // false in the frame it was unplugged, then it is gone
  bool just_connected = true;  // plugged in this frame
  std::array<float, kPadAxisCount> axes{};
  std::bitset<kPadButtonCount> held, down, up;

  bool button_held(PadButton b) const { return held[static_cast<int>(b)]; }
  bool button_went_down(PadButton b) const { return down[static_cast<int>(b)]; }
  bool button_went_up(PadButton b) const { return up[static_cast<int>(b)]; }
  float axis(PadAxis a) const { return axes[static_cast<int>(a)]; }
  // The sticks with y up (pushed away from the player is +y), as the game's joystick reads.
  Vec2 left_stick() const { return {axes[0], -axes[1]}; }
  Vec2 right_stick() const { return {axes[2], -axes[3]}; }
};

struct WindowState {
  bool quit_requested = false;  // stays set once asked for
  bool focused = true;
  bool focus_gained = false;  // this frame
  bool focus_lost = false;    // this frame
  bool resized = false;       // this frame
  PixelSize size;             // [Units: window points]
  PixelSize drawable_size;    // [Units: pixels] larger than size on high-density screens
};

// The keys that push forward, back, left and right, besides the arrows.
struct MoveKeys {
  Key forward = Key::kW;
  Key back = Key::kS;
  Key left = Key::kA;
  Key right = Key::kD;
};

class Input {
 public:
  static constexpr int kMaxTouches = 10;
  static constexpr int kMaxPads = 4;

  // Forgets the edges of the last frame; ended touches and unplugged pads go.
  void begin_frame();

  bool held(Key key) const { return keys_held_[index(key)]; }
  bool went_down(Key key) const { return keys_down_[index(key)]; }
  bool went_up(Key key) const { return keys_up_[index(key)]; }

  Vec2 mouse_position() const { return mouse_position_; }
  bool mouse_held(MouseButton b) const { return mouse_held_[static_cast<int>(b)]; }
  bool mouse_went_down(MouseButton b) const { return mouse_down_[static_cast<int>(b)]; }
  bool mouse_went_up(MouseButton b) const { return mouse_up_[static_cast<int>(b)]; }
  // [Units: notches] this frame; +y away from the player, +x to the right.
  Vec2 wheel() const { return wheel_; }

  // Touches down now, plus those lifted this frame, in order of touching.
  std::span<const Touch> touches() const { return {touches_.data(), touch_count_}; }
  const Touch* touch(std::int64_t id) const;

  // Pads plugged in, plus those unplugged this frame, in order of plugging.
  std::span<const Pad> pads() const { return {pads_.data(), pad_count_}; }
  const Pad* pad(int id) const;

  const WindowState& window() const { return window_; }
  // What pushed_direction reads besides the arrows (the player may bind others).
  const MoveKeys& move_keys() const { return move_keys_; }
  void set_move_keys(const MoveKeys& keys) { move_keys_ = keys; }

  // Feeding: from the platform's events, a test or the autoplayer. A key pressed while held
  // (key repeat) changes nothing.
  void press(Key key);
  void release(Key key);
  void move_mouse(Vec2 position);
  void press_mouse(MouseButton button);
  void release_mouse(MouseButton button);
  void scroll(Vec2 notches);
  // A touch down of an id already down moves it; beyond kMaxTouches, new touches are dropped.
  void touch_down(std::int64_t id, Vec2 position);
  void touch_move(std::int64_t id, Vec2 position);
  void touch_up(std::int64_t id, Vec2 position);
  // Beyond kMaxPads, new pads are ignored; so is a second add of the same id.
  void pad_added(int id, std::string name);
  void pad_removed(int id);
  void pad_button(int id, PadButton button, bool down);
  // [Limit: -1 to 1 for sticks, 0 to 1 for triggers] values are clamped.
  void pad_axis(int id, PadAxis axis, float value);
  void request_quit() { window_.quit_requested = true; }
  // Takes a quit request back (a test player that plays on after pressing Quit).
  void cancel_quit() { window_.quit_requested = false; }
  // Losing focus releases every key and button held, since their releases go elsewhere.
  void set_focus(bool focused);
  void set_size(PixelSize size, PixelSize drawable_size);

 private:
  static std::size_t index(Key key) { return static_cast<std::size_t>(key) % kKeyCount; }
  Touch* find_touch(std::int64_t id);
  Pad* find_pad(int id);
  void release_all();

  std::bitset<kKeyCount> keys_held_, keys_down_, keys_up_;
  Vec2 mouse_position_{0, 0};
  Vec2 wheel_{0, 0};
  std::bitset<kMouseButtonCount> mouse_held_, mouse_down_, mouse_up_;
  std::array<Touch, kMaxTouches> touches_{};
  std::size_t touch_count_ = 0;
  std::array<Pad, kMaxPads> pads_{};
  std::size_t pad_count_ = 0;
  WindowState window_;
  MoveKeys move_keys_;
};

// [Limit: 0 to 1] Stick deflections up to this read as 0 (worn sticks rest a little off centre).
inline constexpr float kStickDeadZone = 0.15f;

// The direction the player pushes with the keyboard (the move keys or the arrows) or the left stick
// of any pad, whichever is pushed further: x right, y forward (up), length at most 1. The
// stick's dead zone is cut out and the rest rescaled, so the push grows smoothly from 0.
Vec2 pushed_direction(const Input& input);

}  // namespace engine
