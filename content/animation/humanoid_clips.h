#pragma once
// The clips of every humanoid, written once and shared by both rig families (they play on the
// bones of humanoid_bones.h). Procedural poses over time, broad enough to read from the follow
// camera. Attack clips start and end in one guard pose, so that the next blow (a new
// "TypeAttack") joins on without a jump; they raise StartDamage, DamageAnimation at the moment
// of the blow, and EndDamage near their end.

#include <array>
#include <memory>

#include "engine/anim/clip.h"

namespace content {

using ClipPtr = std::shared_ptr<const engine::Clip>;

struct HumanoidClips {
  // By "TypeIdle": 0 flexing, 1 nervous, 2 bored with a hand on the hip, 3 looking around,
  // 4 arms crossed and tapping, 5 waving.
  std::array<ClipPtr, 6> idle;
  // By "TypeMove" 0 (steady) and 1 (panicking), then by "Speed".
  ClipPtr walk, run, walk_scared, run_scared;
  // By "TypeAttack": 0 jab, 1 hook, 2 double smash, 3 front kick, 4 headbutt.
  std::array<ClipPtr, 5> attack;
  ClipPtr die;
  // By "TypeEmo": 0 sad, 1 surprised, 2 fear (cowering), 3 happy, 4 angry.
  std::array<ClipPtr, 5> emotion;
  ClipPtr kiss;
  // By "TypeSit": 0 on a chair, 1 on the floor leaning back, 2 hugging the knees.
  std::array<ClipPtr, 3> sit;
  // Added on top of any pose while "IsTalk" holds: by "TypeTalk" calm (0) to lively (1);
  // angry while "TypeEmo" is 4.
  ClipPtr talk_calm, talk_lively, talk_angry;
  // Fists up, bouncing on the toes: while "IsAggressive" holds.
  ClipPtr aggressive;
};

// Built on first use.
const HumanoidClips& humanoid_clips();

// The makers, by group.
ClipPtr idle_clip(int type);
ClipPtr emotion_clip(int type);
ClipPtr sit_clip(int type);
ClipPtr kiss_clip();
ClipPtr talk_clip(int style);  // 0 calm, 1 lively, 2 angry
ClipPtr walk_clip(bool scared);
ClipPtr run_clip(bool scared);
ClipPtr attack_clip(int type);
ClipPtr die_clip();
ClipPtr aggressive_clip();

}  // namespace content
