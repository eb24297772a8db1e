/*
 * Writes the heroine's clips as code: rotation and position keys, with sine swings on top in the
 * looping ones. heroine_clips() runs make_all() on its first call and hands out the same set from
 * then on. The two runs share run(), and the three attacks share blow(), which adds the step, the
 * left arm and the events to the arm and chest keys it is given. Key times in the blows, spells
 * and push are absolute, so a new clip length means moving the keys as well.
 */
#include "content/animation/heroine_clips.h"

#include "content/animation/clip_writing.h"

namespace content {

using namespace writing;

namespace {

// The sword hand carried a little out and forward.
void sword_carry(engine::Clip& c) {
  // The blows, the stab and the jump end their right arm on these same upper arm and forearm
  // rotations, so that they settle into the idle without a jerk. Change them together.
  hold(c, kUpperArmR, {-10, 0, 14});
  hold(c, kForearmR, {-55, 0, 0});
  hold(c, kHandR, {-20, 0, 0});
}

ClipPtr idle() {
  auto c = looping("Heroine Idle", 3.0f);
  sword_carry(*c);
  hold(*c, kUpperArmL, {0, 0, -6});
  hold(*c, kForearmL, {-15, 0, 0});
  // Hips slightly to the left and the right knee a little bent: the weight rests on the left leg.
  shift(*c, kHips, {{0, {-0.02f, 0, 0}}});
  hold(*c, kThighR, {-6, 0, 4});
  hold(*c, kCalfR, {10, 0, 0});
  swing(*c, kHead, {3, 0, 6});
  // The chest moves twice per clip, the head once; whole cycles keep the loop seamless.
  swing(*c, kChest, {-1.5f, 0, 0}, 2);
  return c;
}

ClipPtr run(const char* name, float length, float stride, float lean, float bounce) {
  auto c = looping(name, length);
  // The left leg swings forward over the first half: contacts at a quarter and three quarters.
  swing_both(*c, kThighL, kThighR, {stride, 0, 0}, 1, 0, 0.5f);
  // Centres the swing 8 degrees forward: with the jog's stride of 28 the thighs go from -36 to 20.
  hold_both(*c, kThighL, kThighR, {-8, 0, 0});
  // The held bend equals the amplitude of the swing below, so the knee goes from 0 to twice the
  // stride (0 to 56 in the jog, 0 to 90 in the sprint) and never bends the wrong way.
  hold_both(*c, kCalfL, kCalfR, {stride, 0, 0});
  swing_both(*c, kCalfL, kCalfR, {stride, 0, 0}, 1, -0.25f, 0.5f);
  // Two bobs per cycle, with the dips at the two contacts, where the footstep events fire.
  bob(*c, kHips, {0, bounce, 0}, 2, 0.25f);
  hold(*c, kChest, {lean, 0, 0});
  swing(*c, kChest, {0, -8, 0});
  hold(*c, kUpperArmL, {-10, 0, -10});
  hold(*c, kForearmL, {-80, 0, 0});
  swing(*c, kUpperArmL, {-stride, 0, 0});
  sword_carry(*c);
  // Half a cycle from the left arm and 0.4 of its swing, 11.2 degrees either way in the jog, so
  // the sword stays near its carry pose.
  swing(*c, kUpperArmR, {-stride * 0.4f, 0, 0}, 1, 0.5f);
  c->event(length * 0.25f, "PlaySoundFootStep").event(length * 0.75f, "PlaySoundFootStep");
  return c;
}

// A blow: the sword arm's keys, the upper body's twist, a step of the left leg.
ClipPtr blow(const char* name, float length, Keys arm, Keys forearm, Keys chest, float strike,
             int slash) {
  auto c = once(name, length);
  turn(*c, kUpperArmR, std::move(arm));
  turn(*c, kForearmR, std::move(forearm));
  turn(*c, kChest, std::move(chest));
  // The step peaks at `strike` and is undone by `length`, so `strike` must lie between 0 and
  // `length` to keep the keys in order.
  turn(*c, kThighL, {{0, {0, 0, 0}}, {strike, {-30, 0, 0}}, {length, {0, 0, 0}}});
  turn(*c, kCalfL, {{0, {0, 0, 0}}, {strike, {25, 0, 0}}, {length, {0, 0, 0}}});
  turn(*c, kThighR, {{0, {0, 0, 0}}, {strike, {15, 0, 0}}, {length, {0, 0, 0}}});
  shift(*c, kHips, {{0, {0, 0, 0}}, {strike, {0, -0.05f, 0.12f}}, {length, {0, 0, 0}}});
  hold(*c, kUpperArmL, {-20, 0, -30});
  hold(*c, kForearmL, {-60, 0, 0});
  // With a strike at 0.22 the cry comes at 0.088. The finish at 75% must stay before the 80% at
  // which the controller may chain into the next blow.
  c->event(strike * 0.4f, "PlaySoundVocalCombat")
      .event(strike, "StartAttackAnimation", slash)
      .event(length * 0.75f, "FinishAttackAnimation");
  return c;
}

// The arm goes from far out on the right (z 85) across the body (z -30) while the chest twists
// with it from 35 to -35. The strike at 0.22 falls just before the swing's last key at 0.25.
ClipPtr slash_from_right() {
  return blow("Heroine Attack 0", 0.6f,
              {{0, {-40, 0, 20}},
               {0.12f, {-60, 0, 85}},
               {0.25f, {-90, 0, -30}},
               {0.45f, {-50, 0, -10}},
               {0.6f, {-10, 0, 14}}},
              {{0, {-55, 0, 0}}, {0.12f, {-30, 0, 0}}, {0.25f, {-5, 0, 0}}, {0.6f, {-55, 0, 0}}},
              {{0, {0, 0, 0}}, {0.12f, {0, 35, 0}}, {0.25f, {6, -35, 0}}, {0.6f, {0, 0, 0}}}, 0.22f,
              kSlashAttack0);
}

// Mirrors the first blow's twist: wound up across the body (z -45), then up and out to the right
// (z 60).
ClipPtr rising_backhand() {
  return blow("Heroine Attack 1", 0.6f,
              {{0, {-30, 0, 10}},
               {0.12f, {-40, 0, -45}},
               {0.25f, {-140, 0, 60}},
               {0.45f, {-80, 0, 30}},
               {0.6f, {-10, 0, 14}}},
              {{0, {-55, 0, 0}}, {0.12f, {-70, 0, 0}}, {0.25f, {-10, 0, 0}}, {0.6f, {-55, 0, 0}}},
              {{0, {0, 0, 0}}, {0.12f, {4, -35, 0}}, {0.25f, {-6, 30, 0}}, {0.6f, {0, 0, 0}}},
              0.24f, kSlashAttack1);
}

// Overhead at 0.2, then down with the chest bending from -12 to 25 and no twist. It has a longer
// wind-up, so its strike comes at 0.35.
ClipPtr cleave() {
  return blow("Heroine Attack 2", 0.75f,
              {{0, {-30, 0, 10}},
               {0.2f, {-170, 0, 10}},
               {0.35f, {-60, 0, 0}},
               {0.55f, {-45, 0, 5}},
               {0.75f, {-10, 0, 14}}},
              {{0, {-55, 0, 0}}, {0.2f, {-40, 0, 0}}, {0.35f, {-5, 0, 0}}, {0.75f, {-55, 0, 0}}},
              {{0, {0, 0, 0}}, {0.2f, {-12, 0, 0}}, {0.35f, {25, 0, 0}}, {0.75f, {0, 0, 0}}}, 0.35f,
              kSlashAttack2);
}

ClipPtr stab() {
  auto c = once("Heroine Spell Stab", 0.9f);
  // Drawn back low, then a long lunge with the point forward.
  turn(*c, kUpperArmR,
       {{0, {-10, 0, 14}},
        {0.35f, {30, 0, 20}},
        {0.5f, {-90, 0, 0}},
        {0.7f, {-85, 0, 0}},
        {0.9f, {-10, 0, 14}}});
  turn(*c, kForearmR,
       {{0, {-55, 0, 0}},
        {0.35f, {-100, 0, 0}},
        {0.5f, {0, 0, 0}},
        {0.7f, {-5, 0, 0}},
        {0.9f, {-55, 0, 0}}});
  turn(*c, kChest, {{0, {0, 0, 0}}, {0.35f, {5, 30, 0}}, {0.5f, {12, -20, 0}}, {0.9f, {0, 0, 0}}});
  // Comes first because it keys both legs and the hips; the lunge below then keys the left leg,
  // the right thigh and the hips for itself.
  crouch(*c, {{0, 0}, {0.35f, 25}, {0.5f, 20}, {0.9f, 0}});
  turn(*c, kThighL, {{0, {0, 0, 0}}, {0.35f, {-25, 0, 0}}, {0.5f, {-50, 0, 0}}, {0.9f, {0, 0, 0}}});
  turn(*c, kCalfL, {{0, {0, 0, 0}}, {0.35f, {50, 0, 0}}, {0.5f, {50, 0, 0}}, {0.9f, {0, 0, 0}}});
  turn(*c, kThighR, {{0, {0, 0, 0}}, {0.5f, {25, 0, 0}}, {0.9f, {0, 0, 0}}});
  shift(
      *c, kHips,
      {{0, {0, 0, 0}}, {0.35f, {0, -0.12f, -0.05f}}, {0.5f, {0, -0.1f, 0.25f}}, {0.9f, {0, 0, 0}}});
  hold(*c, kUpperArmL, {20, 0, -40});
  // The strike falls on the key where the arm is level and straight and the hips are furthest
  // forward. The spells raise no FinishAttackAnimation.
  c->event(0.25f, "PlaySoundVocalCombat").event(0.5f, "StartAttackAnimation", kSlashStab);
  return c;
}

ClipPtr jump() {
  auto c = once("Heroine Spell Jump", 1.2f);
  // Crouch, leap with the sword high, slam down into the floor.
  shift(*c, kHips,
        {{0, {0, 0, 0}},
         {0.2f, {0, -0.3f, 0}},
         {0.45f, {0, 0.6f, 0.1f}},
         {0.7f, {0, -0.22f, 0.2f}},
         {0.95f, {0, -0.1f, 0.2f}},
         {1.2f, {0, 0, 0}}});
  turn_both(*c, kThighL, kThighR,
            {{0, {0, 0, 0}},
             {0.2f, {-45, 0, 0}},
             {0.45f, {-60, 0, 0}},
             {0.7f, {-40, 0, 0}},
             {1.2f, {0, 0, 0}}});
  turn_both(*c, kCalfL, kCalfR,
            {{0, {0, 0, 0}},
             {0.2f, {90, 0, 0}},
             {0.45f, {100, 0, 0}},
             {0.7f, {80, 0, 0}},
             {1.2f, {0, 0, 0}}});
  // Thigh, calf and foot add up to zero on the ground (-45 + 90 - 45 and -40 + 80 - 40), which
  // keeps the soles flat; in the air they add up to 60, toes down.
  turn_both(*c, kFootL, kFootR,
            {{0, {0, 0, 0}},
             {0.2f, {-45, 0, 0}},
             {0.45f, {20, 0, 0}},
             {0.7f, {-40, 0, 0}},
             {1.2f, {0, 0, 0}}});
  turn(*c, kUpperArmR,
       {{0, {-10, 0, 14}},
        {0.2f, {-40, 0, 20}},
        {0.45f, {-170, 0, 10}},
        {0.7f, {-50, 0, 0}},
        {1.0f, {-40, 0, 5}},
        {1.2f, {-10, 0, 14}}});
  turn(*c, kForearmR,
       {{0, {-55, 0, 0}}, {0.45f, {-40, 0, 0}}, {0.7f, {-5, 0, 0}}, {1.2f, {-55, 0, 0}}});
  turn(*c, kUpperArmL,
       {{0, {0, 0, -6}}, {0.45f, {-20, 0, -80}}, {0.7f, {10, 0, -40}}, {1.2f, {0, 0, -6}}});
  turn(*c, kChest,
       {{0, {0, 0, 0}},
        {0.2f, {20, 0, 0}},
        {0.45f, {-15, 0, 0}},
        {0.7f, {35, 0, 0}},
        {1.2f, {0, 0, 0}}});
  c->event(0.3f, "PlaySoundVocalCombat").event(0.7f, "StartAttackAnimation", kSlashJump);
  return c;
}

// The left arm starts and ends in the idle's pose and presses from 0.4 to 0.6; the right one keeps
// carrying the sword.
ClipPtr push() {
  auto c = once("Heroine Push", 1.0f);
  // A step up to the wall and a firm press of the left hand.
  turn(*c, kUpperArmL,
       {{0, {0, 0, -6}}, {0.4f, {-85, 0, 0}}, {0.6f, {-85, 0, 0}}, {1.0f, {0, 0, -6}}});
  turn(*c, kForearmL,
       {{0, {-15, 0, 0}},
        {0.3f, {-60, 0, 0}},
        {0.4f, {-10, 0, 0}},
        {0.6f, {-10, 0, 0}},
        {1.0f, {-15, 0, 0}}});
  turn(*c, kHandL, {{0, {0, 0, 0}}, {0.4f, {-70, 0, 0}}, {0.6f, {-70, 0, 0}}, {1.0f, {0, 0, 0}}});
  turn(*c, kChest, {{0, {0, 0, 0}}, {0.4f, {10, -10, 0}}, {0.6f, {10, -10, 0}}, {1.0f, {0, 0, 0}}});
  turn(*c, kThighL, {{0, {0, 0, 0}}, {0.3f, {-20, 0, 0}}, {0.7f, {-20, 0, 0}}, {1.0f, {0, 0, 0}}});
  turn(*c, kCalfL, {{0, {0, 0, 0}}, {0.3f, {20, 0, 0}}, {0.7f, {20, 0, 0}}, {1.0f, {0, 0, 0}}});
  sword_carry(*c);
  return c;
}

HeroineClips make_all() {
  HeroineClips h;
  h.idle = idle();
  h.jog = run("Heroine Jog", 0.8f, 28, 6, 0.02f);
  h.sprint = run("Heroine Sprint", 0.55f, 45, 14, 0.04f);
  // The order matters: the controller plays entry i as "Attack_i" or "Spell_i", and each clip
  // names its own slash effect.
  h.attack = {slash_from_right(), rising_backhand(), cleave()};
  h.spell = {stab(), jump()};
  h.push = push();
  return h;
}

}  // namespace

const HeroineClips& heroine_clips() {
  static const HeroineClips clips = make_all();
  return clips;
}

}  // namespace content
