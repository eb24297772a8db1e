#pragma once
// The heroine's animator controller.
//
// Parameters: "isAttack", "IsSpell", "IsKiss" (bools); "Speed", "AttackSpeed" (floats,
// "AttackSpeed" 1 by default); "SpellStab", "SpellJump", "Kiss", "Push" (triggers).
//
// Layer 0 "Base": "Idle", "Run" (by "Speed"), "Attack_0", "Attack_1", "Attack_2", "Spell_0",
// "Spell_1", "Kiss", "Push". "isAttack" starts "Attack_0" from standing or running; while it
// holds, each blow chains into the next from 80% of its length (2 back to 0), otherwise it
// settles to "Idle" at its end. Blows play at "AttackSpeed". "SpellStab" and "SpellJump" start
// the spells from any state, "Kiss" and "Push" likewise; "IsKiss" false ends the kiss.
//
// Each blow and spell carries a slash placement: entering the state places its slash effect
// (see heroine_clips.h for the numbers) before the strike.

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"

namespace content {

// Where a state puts its slash effect, in the heroine's frame, `delay` after entering it.
struct SlashPlacement {
  std::string_view state;
  int slash;
  float delay;            // [Units: s of game time]
  engine::Vec3 position;  // [Units: m]
  engine::Vec3 rotation;  // [Units: degrees]
  engine::Vec3 scale;
};

// One per blow and spell state.
std::span<const SlashPlacement> heroine_slash_placements();

// Makes the behaviour that places a slash effect, for the game's side of the heroine.
using SlashBehaviourMaker =
    std::function<std::unique_ptr<engine::StateBehaviour>(const SlashPlacement&)>;

// A new controller; with `slash`, each blow and spell state gets a behaviour made by it.
std::shared_ptr<const engine::AnimatorController> heroine_controller(
    const SlashBehaviourMaker& slash = {});

}  // namespace content
