/*
 * Builds the shared humanoid clips by calling their makers on the first use of humanoid_clips(),
 * then returns that same set for the rest of the program.
 */
#include "content/animation/humanoid_clips.h"

namespace content {

namespace {

HumanoidClips make_all() {
  HumanoidClips c;
  // The index doubles as the maker's type number, so array order follows the animator's type
  // parameters.
  for (int i = 0; i < 6; ++i) c.idle[i] = idle_clip(i);
  c.walk = walk_clip(false);
  c.run = run_clip(false);
  c.walk_scared = walk_clip(true);
  c.run_scared = run_clip(true);
  for (int i = 0; i < 5; ++i) c.attack[i] = attack_clip(i);
  c.die = die_clip();
  for (int i = 0; i < 5; ++i) c.emotion[i] = emotion_clip(i);
  c.kiss = kiss_clip();
  for (int i = 0; i < 3; ++i) c.sit[i] = sit_clip(i);
  c.talk_calm = talk_clip(0);
  c.talk_lively = talk_clip(1);
  c.talk_angry = talk_clip(2);
  c.aggressive = aggressive_clip();
  return c;
}

}  // namespace

const HumanoidClips& humanoid_clips() {
  static const HumanoidClips clips = make_all();
  return clips;
}

}  // namespace content
