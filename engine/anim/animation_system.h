#pragma once
// The frame system that drives animators: at frame step 7 it advances every enabled animator
// of the world by the frame's scaled time, in order of enabling. Animators join and leave by
// themselves when enabled and disabled (when the world has this system).

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/frame_system.h"

namespace engine {

class Animator;

class AnimationSystem : public FrameSystem {
 public:
  void add(Animator& animator);
  void remove(Animator& animator);
  // Animators taking part, gone ones not yet swept included.
  int size() const { return static_cast<int>(animators_.size()); }

  void animate(float seconds) override;

 private:
  std::vector<Weak<Animator>> animators_;
  bool dirty_ = false;
};

}  // namespace engine
