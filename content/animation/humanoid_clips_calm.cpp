// Idles, emotions, sitting, the kiss and talking.

#include "content/animation/clip_writing.h"
#include "content/animation/humanoid_clips.h"

namespace content {

using namespace writing;

namespace {

// Slow breathing in the chest and shoulders, `cycles` breaths per clip.
void breathe(engine::Clip& c, float cycles, float depth = 1) {
  // A cycle count belongs to the clip, not to the second: 2 breaths last 1.6 s each in a 3.2 s
  // clip and 2 s each in a 4 s clip. Only a whole number of breaths ends the clip where it began,
  // so the loop shows no jerk.
  swing(c, kChest, {-1.5f * depth, 0, 0}, cycles);
  swing_both(c, kClavicleL, kClavicleR, {0, 0, -2 * depth}, cycles, 0, 0);
}

// Each keyed track has the same value at 0 as at its last key, 3.2 s, which is the clip's length,
// so the loop closes. The arms hold their pose from 1.4 to 2.3 s, and both turns of the head fall
// inside that window.
ClipPtr flexing() {
  auto c = looping("Idle 0 Flex", 3.2f);
  // Arms out, then a double-biceps pose, a turn of the head to each arm, and back.
  turn_both(*c, kUpperArmL, kUpperArmR,
            {{0, {0, 0, -16}},
             {1.0f, {0, 0, -16}},
             {1.4f, {-5, 0, -85}},
             {2.3f, {-5, 0, -85}},
             {2.8f, {0, 0, -16}},
             {3.2f, {0, 0, -16}}});
  // These key times match those of the upper arms, so shoulder and elbow change pose together.
  // Move a key in one list and the other needs the same move.
  turn_both(*c, kForearmL, kForearmR,
            {{0, {-20, 0, 0}},
             {1.0f, {-20, 0, 0}},
             {1.4f, {0, 0, -115}},
             {2.3f, {0, 0, -115}},
             {2.8f, {-20, 0, 0}},
             {3.2f, {-20, 0, 0}}});
  // The chest has no second rest key, so it starts to lean back at 0, while the arms wait until
  // 1.0 s.
  turn(*c, kChest, {{0, {0, 0, 0}}, {1.4f, {-6, 0, 0}}, {2.3f, {-6, 0, 0}}, {3.2f, {0, 0, 0}}});
  turn(*c, kHead,
       {{0, {0, 0, 0}},
        {1.5f, {-5, -35, 0}},
        {1.9f, {-5, 35, 0}},
        {2.3f, {0, 0, 0}},
        {3.2f, {0, 0, 0}}});
  hold_both(*c, kThighL, kThighR, {0, 0, -4});
  // Depth 1.5 makes the chest swing by -2.25 and the collarbones by -3 degrees, deeper than in the
  // other idles.
  breathe(*c, 2, 1.5f);
  return c;
}

ClipPtr nervous() {
  auto c = looping("Idle 1 Nervous", 2.4f);
  // Hands wrung at the chest, glancing about, a tremble.
  hold_both(*c, kUpperArmL, kUpperArmR, {-25, 30, 14});
  hold_both(*c, kForearmL, kForearmR, {-100, 0, 0});
  hold(*c, kChest, {8, 0, 0});
  swing(*c, kHead, {0, 35, 0});
  swing(*c, kNeck, {6, 0, 0}, 2);
  // Twelve cycles in 2.4 s are five shakes a second, small enough at 1.2 degrees to read as a
  // tremble.
  swing(*c, kChest, {0, 0, 1.2f}, 12);
  bob(*c, kHips, {0.015f, 0, 0});
  crouch(*c, {{0, 8}});
  return c;
}

ClipPtr bored() {
  auto c = looping("Idle 2 Bored", 3.2f);
  // Weight on the right leg, left hand on the hip, head lolling.
  shift(*c, kHips, {{0, {0.04f, 0, 0}}});
  // A track with one key has nothing to move towards, so it is a constant lean. The chest leans 6
  // the other way against the spine's -4, which keeps the upper body over the hips.
  turn(*c, kSpine1, {{0, {0, 0, -4}}});
  turn(*c, kChest, {{0, {0, 0, 6}}});
  // Negative Z lifts the left arm outwards and the forearm's positive Z folds it back in. The
  // right arm by itself takes the opposite sign, as in the wave, where 150 raises it.
  hold(*c, kUpperArmL, {0, 0, -40});
  hold(*c, kForearmL, {0, 0, 85});
  hold(*c, kUpperArmR, {0, 0, 6});
  hold(*c, kThighL, {-8, 0, -3});
  hold(*c, kCalfL, {14, 0, 0});
  swing(*c, kHead, {4, 10, 8});
  swing(*c, kUpperArmR, {6, 0, 0}, 1, 0.25f);
  breathe(*c, 2);
  return c;
}

ClipPtr looking_around() {
  auto c = looping("Idle 3 Look Around", 4.0f);
  // Hands behind the back; a long look to the left, then to the right.
  hold_both(*c, kUpperArmL, kUpperArmR, {22, 0, 8});
  hold_both(*c, kForearmL, kForearmR, {-10, 0, 70});
  turn(*c, kHead,
       {{0, {0, 0, 0}},
        {0.8f, {0, -55, 0}},
        {1.6f, {0, -55, 0}},
        {2.4f, {-5, 55, 0}},
        {3.2f, {-5, 55, 0}},
        {4.0f, {0, 0, 0}}});
  // The chest shares the head's key times. The head hangs from the chest, so the yaws add up: 15
  // and 55 give a look of about 70 degrees to each side.
  turn(*c, kChest,
       {{0, {0, 0, 0}},
        {0.8f, {0, -15, 0}},
        {1.6f, {0, -15, 0}},
        {2.4f, {0, 15, 0}},
        {3.2f, {0, 15, 0}},
        {4.0f, {0, 0, 0}}});
  breathe(*c, 2);
  return c;
}

ClipPtr arms_crossed() {
  auto c = looping("Idle 4 Arms Crossed", 2.0f);
  // Arms folded, the right foot tapping twice a second.
  hold_both(*c, kUpperArmL, kUpperArmR, {-28, 50, 12});
  hold_both(*c, kForearmL, kForearmR, {-100, 0, 0});
  hold(*c, kChest, {-3, 0, 0});
  Keys tap;
  // A step of 0.5 is exact in binary, so t runs 0, 0.5, 1.0, 1.5 and then meets 2.0 exactly: four
  // taps, never a fifth.
  for (float t = 0; t < 2.0f; t += 0.5f) {
    tap.push_back({t, {0, 0, 0}});
    // The toes take 0.2 s to rise and the remaining 0.3 s to come down to the next tap's first
    // key.
    tap.push_back({t + 0.2f, {-22, 0, 0}});
  }
  // The loop's last key is the raised foot at 1.7 s. This one brings it down and closes the cycle.
  tap.push_back({2.0f, {0, 0, 0}});
  turn(*c, kFootR, tap);
  // Four nods in 2 s keep time with the four taps.
  swing(*c, kHead, {3, 0, 0}, 4);
  breathe(*c, 1);
  return c;
}

ClipPtr waving() {
  auto c = looping("Idle 5 Wave", 2.4f);
  // The right hand high, waving; a friendly tilt of the head.
  hold(*c, kUpperArmR, {-15, 0, 150});
  // Throughout these clips a bone's held or keyed pose is written before any swing on the same
  // bone; keep that order when adding to them.
  turn(*c, kForearmR, {{0, {0, 0, 25}}});
  swing(*c, kForearmR, {0, 0, 30}, 4);
  hold(*c, kUpperArmL, {0, 0, -6});
  hold(*c, kHead, {0, 0, -10});
  hold(*c, kJaw, {6, 0, 0});
  bob(*c, kHips, {0, 0.012f, 0}, 4);
  breathe(*c, 2);
  return c;
}

}  // namespace

// Any number outside 0 to 4, negative ones included, gets the wave. The number in a clip's name is
// its type.
ClipPtr idle_clip(int type) {
  switch (type) {
    case 0:
      return flexing();
    case 1:
      return nervous();
    case 2:
      return bored();
    case 3:
      return looking_around();
    case 4:
      return arms_crossed();
    default:
      return waving();
  }
}

// Anything but 0 to 3 gives the angry clip. The controller's talk layer also treats 4 as angry, so
// the numbering has to stay in step with it.
ClipPtr emotion_clip(int type) {
  switch (type) {
    case 0: {
      auto c = looping("Emotion 0 Sad", 3.0f);
      hold(*c, kHead, {25, 0, 0});
      hold(*c, kNeck, {10, 0, 0});
      hold(*c, kChest, {12, 0, 0});
      hold_both(*c, kClavicleL, kClavicleR, {0, 15, 6});
      hold_both(*c, kUpperArmL, kUpperArmR, {-15, 20, 14});
      hold_both(*c, kForearmL, kForearmR, {-45, 0, 0});
      swing(*c, kChest, {5, 0, 0});  // a deep sigh
      return c;
    }
    case 1: {
      auto c = looping("Emotion 1 Surprised", 1.6f);
      // Negative X tips an upright bone such as the chest backwards, but swings a hanging one such
      // as an arm forwards.
      hold(*c, kChest, {-12, 0, 0});
      hold(*c, kHead, {-12, 0, 0});
      hold_both(*c, kUpperArmL, kUpperArmR, {-40, 0, -30});
      hold_both(*c, kForearmL, kForearmR, {-120, 0, 0});
      hold(*c, kJaw, {18, 0, 0});
      swing(*c, kChest, {0, 0, 1}, 8);
      return c;
    }
    case 2: {
      auto c = looping("Emotion 2 Fear", 1.2f);
      // Cowering: crouched low, arms over the head, trembling.
      crouch(*c, {{0, 55}});
      // Chest, neck and head are nested, so 35, 15 and 20 add up to a curl of 70 degrees.
      hold(*c, kChest, {35, 0, 0});
      hold(*c, kNeck, {15, 0, 0});
      hold(*c, kHead, {20, 0, 0});
      hold_both(*c, kUpperArmL, kUpperArmR, {-140, 0, 25});
      hold_both(*c, kForearmL, kForearmR, {-100, 0, 0});
      swing(*c, kChest, {0, 0, 2}, 12);
      swing(*c, kHead, {0, 4, 0}, 6);
      return c;
    }
    case 3: {
      auto c = looping("Emotion 3 Happy", 1.0f);
      hold_both(*c, kUpperArmL, kUpperArmR, {-20, 0, -150});
      hold_both(*c, kForearmL, kForearmR, {-20, 0, 0});
      // Arms and hips both run two cycles in the one second, so each hop goes with one wave.
      swing_both(*c, kUpperArmL, kUpperArmR, {0, 0, 15}, 2, 0, 0);
      bob(*c, kHips, {0, 0.05f, 0}, 2);
      swing(*c, kHead, {0, 0, 8});
      hold(*c, kJaw, {12, 0, 0});
      return c;
    }
    default: {
      auto c = looping("Emotion 4 Angry", 1.4f);
      // Fists shaking at the sides, shoulders up, a stamp of the right foot.
      hold_both(*c, kUpperArmL, kUpperArmR, {-10, 0, -25});
      hold_both(*c, kForearmL, kForearmR, {-70, 0, 0});
      swing_both(*c, kForearmL, kForearmR, {15, 0, 0}, 4, 0, 0.5f);
      hold_both(*c, kClavicleL, kClavicleR, {0, 0, -10});
      hold(*c, kChest, {15, 0, 0});
      hold(*c, kHead, {10, 0, 0});
      // The stamp lifts the leg over 0.35 s and drives it down in 0.15 s. Thigh, calf and hips
      // share these times, and the hips dip at 0.5 s as the foot lands.
      turn(*c, kThighR,
           {{0, {0, 0, 0}}, {0.35f, {-35, 0, 0}}, {0.5f, {0, 0, 0}}, {1.4f, {0, 0, 0}}});
      turn(*c, kCalfR, {{0, {0, 0, 0}}, {0.35f, {50, 0, 0}}, {0.5f, {0, 0, 0}}, {1.4f, {0, 0, 0}}});
      shift(*c, kHips,
            {{0, {0, 0, 0}},
             {0.35f, {0, 0.03f, 0}},
             {0.5f, {0, -0.03f, 0}},
             {0.7f, {0, 0, 0}},
             {1.4f, {0, 0, 0}}});
      return c;
    }
  }
}

ClipPtr sit_clip(int type) {
  if (type == 0) {
    auto c = looping("Sit 0 Chair", 3.0f);
    // Hip shifts are shares of the hip height, which build_rig gives the Skeleton as its position
    // scale: -0.5 lowers a mutant by 0.475 m and a student by 0.34 m at scale 1.
    shift(*c, kHips, {{0, {0, -0.5f, 0}}});
    hold_both(*c, kThighL, kThighR, {-90, 0, -3});
    // The knee's 90 undoes the thigh's -90, so the shins hang upright from level thighs.
    hold_both(*c, kCalfL, kCalfR, {90, 0, 0});
    hold_both(*c, kUpperArmL, kUpperArmR, {-35, 0, 6});
    hold_both(*c, kForearmL, kForearmR, {-40, 0, 0});
    hold(*c, kChest, {5, 0, 0});
    swing(*c, kHead, {0, 12, 0});
    breathe(*c, 1);
    return c;
  }
  if (type == 1) {
    // On the floor, legs stretched out, leaning back on the hands.
    auto c = looping("Sit 1 Floor", 3.0f);
    shift(*c, kHips, {{0, {0, -0.8f, 0}}});
    hold_both(*c, kThighL, kThighR, {-88, 0, -6});
    hold_both(*c, kCalfL, kCalfR, {4, 0, 0});
    hold_both(*c, kFootL, kFootR, {-15, 0, 0});
    hold(*c, kChest, {-12, 0, 0});
    hold_both(*c, kUpperArmL, kUpperArmR, {35, 0, -18});
    swing(*c, kHead, {0, 15, 5});
    breathe(*c, 1);
    return c;
  }
  // Every type other than 0 and 1 ends here. The hips sink as far as in the floor pose, but -130
  // and 140 leave the shins only 10 degrees off upright, with the knees before the chest.
  auto c = looping("Sit 2 Hugging Knees", 3.0f);
  shift(*c, kHips, {{0, {0, -0.8f, 0}}});
  hold_both(*c, kThighL, kThighR, {-130, 0, -5});
  hold_both(*c, kCalfL, kCalfR, {140, 0, 0});
  hold(*c, kChest, {25, 0, 0});
  hold(*c, kHead, {20, 0, 0});
  hold_both(*c, kUpperArmL, kUpperArmR, {-55, 0, 12});
  hold_both(*c, kForearmL, kForearmR, {-60, 0, 0});
  swing(*c, kSpine2, {5, 0, 0});  // rocking
  return c;
}

ClipPtr kiss_clip() {
  auto c = looping("Kiss", 2.0f);
  // On tiptoe, leaning in, hands behind the back, one heel kicked up.
  shift(*c, kHips, {{0, {0, 0.04f, 0.04f}}});
  hold_both(*c, kFootL, kFootR, {25, 0, 0});
  // The toes bend back by the 25 degrees the feet point down, so they stay flat on the ground.
  hold_both(*c, kToeL, kToeR, {-25, 0, 0});
  hold(*c, kChest, {12, 0, 0});
  hold(*c, kNeck, {8, 0, 0});
  hold(*c, kHead, {-6, 0, 14});
  hold(*c, kJaw, {3, 0, 0});
  hold_both(*c, kUpperArmL, kUpperArmR, {22, 0, 8});
  hold_both(*c, kForearmL, kForearmR, {-10, 0, 70});
  turn(*c, kThighL, {{0, {8, 0, 0}}});
  // Only the left knee is keyed: the heel rises from 45 to 65 at half time and returns for the
  // loop.
  turn(*c, kCalfL, {{0, {45, 0, 0}}, {1.0f, {65, 0, 0}}, {2.0f, {45, 0, 0}}});
  swing(*c, kSpine1, {0, 0, 3});
  return c;
}

// These clips key nothing below the chest, as the controller adds them on top of whatever the body
// is doing. The jaw makes six cycles in each, so a shorter clip speaks faster: 3 a second when
// calm, 5 when angry.
ClipPtr talk_clip(int style) {
  if (style == 0) {
    auto c = looping("Talk Calm", 2.0f);
    swing(*c, kJaw, {9, 0, 0}, 6);
    swing(*c, kHead, {4, 6, 0}, 2);
    turn(*c, kUpperArmR,
         {{0, {0, 0, 0}}, {0.6f, {-12, 0, 5}}, {1.3f, {-4, 0, 0}}, {2.0f, {0, 0, 0}}});
    turn(*c, kForearmR,
         {{0, {0, 0, 0}}, {0.6f, {-35, 0, 0}}, {1.3f, {-10, 0, 0}}, {2.0f, {0, 0, 0}}});
    return c;
  }
  if (style == 1) {
    auto c = looping("Talk Lively", 1.6f);
    swing(*c, kJaw, {13, 0, 0}, 6);
    swing(*c, kHead, {8, 10, 0}, 2);
    swing(*c, kChest, {0, 6, 0});
    swing_both(*c, kUpperArmL, kUpperArmR, {-15, 0, -8}, 2, 0, 0.5f);
    swing_both(*c, kForearmL, kForearmR, {-30, 0, 0}, 2, 0.25f, 0.5f);
    return c;
  }
  auto c = looping("Talk Angry", 1.2f);
  swing(*c, kJaw, {15, 0, 0}, 6);
  // The arm stays raised in front while the forearm jabs three times, in time with the head.
  turn(*c, kUpperArmR, {{0, {-55, 0, 10}}});
  turn(*c, kForearmR, {{0, {-40, 0, 0}}});
  swing(*c, kForearmR, {15, 0, 0}, 3);
  turn(*c, kHead, {{0, {8, 0, 0}}});
  swing(*c, kHead, {0, 8, 0}, 3);
  turn(*c, kChest, {{0, {8, 0, 0}}});
  return c;
}

}  // namespace content
