#pragma once
// A world with the animation system and one character with an animator, plus small builders
// for clips and controllers made in code.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "tests/support/test_world.h"

namespace test {

using engine::AnimatorController;

struct AnimFixture {
  engine::AnimationSystem animation;  // outlives the world below
  TestWorld tw;
  engine::Object& character = tw.world.create("character");
  engine::Animator& animator = character.add<engine::Animator>();

  AnimFixture() {
    tw.world.add_system(animation);
    // The animator was enabled before the system joined.
    animation.add(animator);
  }
  ~AnimFixture() { tw.world.remove_system(animation); }

  // Advances the world by frames of `seconds` each.
  void frames(int count, double seconds = TestWorld::kFrame) { tw.frames(count, seconds); }
};

// A clip of `length` seconds that turns bone 0 about y by 90 degrees per second.
inline std::shared_ptr<engine::Clip> turning_clip(std::string name, float length) {
  auto clip = std::make_shared<engine::Clip>(std::move(name), length);
  clip->keys(0, engine::Channel::kRotation, {{0, {0, 0, 0}}, {length, {0, 90 * length, 0}}});
  return clip;
}

}  // namespace test
