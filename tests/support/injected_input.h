#pragma once
// Input as a player's device gives it: what a test queues is fed right after the platform has
// started the frame's input, before the UI and the game read it. Join it to the world after the
// PlatformSystem.

#include <functional>
#include <utility>

#include "engine/platform/input.h"
#include "engine/scene/frame_system.h"

namespace test {

struct InjectedInput : engine::FrameSystem {
  explicit InjectedInput(engine::Input& input) : input(input) {}

  // Fed at the next frame's poll.
  void Next(std::function<void(engine::Input&)> feed) { next = std::move(feed); }
  void poll_input() override {
    if (!next) return;
    auto feed = std::move(next);
    next = nullptr;
    feed(input);
  }

  engine::Input& input;
  std::function<void(engine::Input&)> next;
};

}  // namespace test
