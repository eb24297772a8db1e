#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animator.h"

namespace engine {

void AnimationSystem::add(Animator& animator) {
  for (const Weak<Animator>& a : animators_)
    if (a == &animator) return;
  animators_.emplace_back(&animator);
}

void AnimationSystem::remove(Animator& animator) {
  // Only cleared here: remove may come from an event handler while animate walks the list.
  for (Weak<Animator>& a : animators_)
    if (a == &animator) {
      a.reset();
      dirty_ = true;
    }
}

void AnimationSystem::animate(float seconds) {
  const std::size_t count = animators_.size();  // those enabled meanwhile start next frame
  for (std::size_t i = 0; i < count; ++i) {
    if (Animator* a = animators_[i].get())
      a->advance(seconds);
    else
      dirty_ = true;
  }
  if (!dirty_) return;
  std::erase_if(animators_, [](const Weak<Animator>& a) { return !a; });
  dirty_ = false;
}

}  // namespace engine
