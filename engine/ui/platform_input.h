#pragma once
// The platform's input for the kit: each frame, after the PlatformSystem has polled and before
// the UiSystem routes, the frame's keys, mouse, touches and pads become UiInput:
//   pointers   the left mouse button as pointer kMousePointer (it hovers), each touch as a
//              pointer of its own from 1 up; a lost window focus cancels what was held
//              rather than releasing it, so no click lands behind an alt-tab
//   navigation arrows, Enter or Space and Escape; a pad's D-pad, A and B, and a flick of its
//              left stick
//   stick      WASD, arrows or a left stick past its dead zone (pushed_direction)
//   screen     the window's drawable size, while there is one (offscreen keeps what was set)
// Add it to the world after the PlatformSystem and before the UiSystem; both must outlive it.
//
// Costs: fixed storage, one pass over touches and pads a frame; nothing allocates.

#include <array>
#include <cstdint>

#include "engine/platform/input.h"
#include "engine/scene/frame_system.h"
#include "engine/ui/input.h"

namespace engine::ui {

class UiSystem;

class PlatformInputFeed : public FrameSystem {
 public:
  static constexpr int kMousePointer = 0;
  // [Limit: 0 to 1] A stick pushed this far steps the focus once; back under kStickRearm it may
  // step again.
  static constexpr float kStickStep = 0.6f;
  static constexpr float kStickRearm = 0.3f;

  PlatformInputFeed(const Input& input, UiSystem& ui) : input_(input), ui_(ui) {}

  // Appends this frame's input to the UI system's queue.
  void poll_input() override;

 private:
  struct HeldTouch {
    std::int64_t id = 0;
    Vec2 last{0, 0};
    bool held = false;
    bool seen = false;
  };

  void mouse(UiInput& out);
  void touches(UiInput& out);
  void navigation(UiInput& out);
  void stick_step(Vec2 stick, UiInput& out);
  void cancel_all(UiInput& out);
  HeldTouch* find(std::int64_t id);
  HeldTouch* claim(std::int64_t id);
  int pointer_id(const HeldTouch& h) const;

  const Input& input_;
  UiSystem& ui_;
  std::array<HeldTouch, Input::kMaxTouches> touches_{};  // pointer id = index + 1
  Vec2 mouse_{0, 0};
  bool mouse_held_ = false;
  bool stick_armed_ = true;
};

}  // namespace engine::ui
