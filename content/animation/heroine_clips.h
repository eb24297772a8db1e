#pragma once
// The heroine's own clips (a student rig with the sword in the right hand). Events:
//   PlaySoundFootStep        at each foot's contact in the runs
//   PlaySoundVocalCombat     as a blow or a spell winds up
//   StartAttackAnimation(n)  at each strike: n is the slash effect (kSlash... below)
//   FinishAttackAnimation    near the end of each blow
// Her kiss is the humanoids' kiss.

#include <array>

#include "content/animation/humanoid_clips.h"

namespace content {

// The slash effects that the strikes name, in the heroine's list of slash effects.
inline constexpr int kSlashAttack0 = 0;
inline constexpr int kSlashAttack1 = 1;
inline constexpr int kSlashAttack2 = 2;
inline constexpr int kSlashStab = 3;
inline constexpr int kSlashJump = 4;
inline constexpr int kSlashCount = 5;

struct HeroineClips {
  ClipPtr idle;
  ClipPtr jog, sprint;            // by "Speed", from its minimum 0.1 to 1
  std::array<ClipPtr, 3> attack;  // a slash from the right, a rising backhand, a cleave
  std::array<ClipPtr, 2> spell;   // the stab, the jump
  ClipPtr push;
};

// Built on first use.
const HeroineClips& heroine_clips();

}  // namespace content
