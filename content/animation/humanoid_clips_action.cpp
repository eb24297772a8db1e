// Walking, running, blows, dying and the fighting stance.

#include "content/animation/clip_writing.h"
#include "content/animation/humanoid_clips.h"

namespace content {

using namespace writing;

namespace {

// One gait cycle: the left leg swings forward over the first half, the right over the second;
// arms swing against the legs; the hips dip at each foot's contact (a quarter and three
// quarters through).
struct Gait {
  float stride;     // [degrees] thigh swing either way
  float lift;       // [degrees] extra knee bend in the swing
  float arm_swing;  // [degrees]
  float lean;       // [degrees] forward lean of the chest
  float bounce;     // [hip heights]
};

void gait(engine::Clip& c, const Gait& g) {
  swing_both(c, kThighL, kThighR, {g.stride, 0, 0}, 1, 0, 0.5f);
  hold_both(c, kCalfL, kCalfR, {g.lift, 0, 0});
  swing_both(c, kCalfL, kCalfR, {g.lift, 0, 0}, 1, -0.25f, 0.5f);
  swing_both(c, kFootL, kFootR, {-10, 0, 0}, 1, 0.25f, 0.5f);
  swing_both(c, kUpperArmL, kUpperArmR, {-g.arm_swing, 0, 0}, 1, 0, 0.5f);
  bob(c, kHips, {0, g.bounce, 0}, 2, 0.25f);
  swing(c, kSpine1, {0, 6, 0});
  swing(c, kChest, {0, -8, 0});
  turn(c, kChest, {{0, {g.lean, 0, 0}}});
}

}  // namespace

ClipPtr walk_clip(bool scared) {
  if (!scared) {
    auto c = looping("Walk", 1.0f);
    gait(*c, {25, 12, 20, 4, 0.015f});
    hold_both(*c, kUpperArmL, kUpperArmR, {0, 0, -8});
    hold_both(*c, kForearmL, kForearmR, {-20, 0, 0});
    return c;
  }
  // Hunched, hands up by the face, quick short steps, head darting about.
  auto c = looping("Walk Scared", 0.8f);
  gait(*c, {18, 15, 0, 18, 0.012f});
  hold_both(*c, kUpperArmL, kUpperArmR, {-40, 0, 10});
  hold_both(*c, kForearmL, kForearmR, {-120, 0, 0});
  swing(*c, kHead, {0, 15, 0}, 2);
  return c;
}

ClipPtr run_clip(bool scared) {
  if (!scared) {
    auto c = looping("Run", 0.66f);
    gait(*c, {40, 35, 35, 12, 0.035f});
    hold_both(*c, kThighL, kThighR, {-10, 0, 0});
    hold_both(*c, kUpperArmL, kUpperArmR, {-10, 0, -10});
    hold_both(*c, kForearmL, kForearmR, {-80, 0, 0});
    return c;
  }
  // Arms flailing over the head.
  auto c = looping("Run Scared", 0.55f);
  gait(*c, {38, 35, 0, 15, 0.03f});
  hold_both(*c, kUpperArmL, kUpperArmR, {-150, 0, -10});
  swing_both(*c, kUpperArmL, kUpperArmR, {0, 0, -20}, 2, 0, 0.25f);
  swing_both(*c, kForearmL, kForearmR, {-25, 0, 0}, 2, 0, 0.5f);
  hold(*c, kHead, {-10, 0, 0});
  return c;
}

namespace {

// The guard every blow starts and ends in, knees a little bent.
void guard_stance(engine::Clip& c) {
  crouch(c, {{0, 14}});
  hold(c, kChest, {6, 0, 0});
}

// Arm keys that leave the guard at `leave`, and are back at it by `back` (and at the end).
Keys from_guard(Vec3 guard, float length, std::vector<ClipKey> middle) {
  Keys keys{{0, guard}};
  keys.insert(keys.end(), middle.begin(), middle.end());
  keys.push_back({length * 0.85f, guard});
  keys.push_back({length, guard});
  return keys;
}

void damage_events(engine::Clip& c, float blow) {
  c.event(0.1f, "StartDamage")
      .event(blow, "DamageAnimation")
      .event(c.length() * 0.92f, "EndDamage");
}

ClipPtr jab() {
  auto c = looping("Attack 0 Jab", 1.0f);
  guard_stance(*c);
  turn(*c, kUpperArmR,
       from_guard(mirror_rotation(kGuardUpperArm), 1.0f,
                  {{0.3f, {-20, 0, 20}}, {0.45f, {-88, 0, 0}}, {0.6f, {-60, 0, 5}}}));
  turn(*c, kForearmR,
       from_guard(kGuardForearm, 1.0f,
                  {{0.3f, {-135, 0, 0}}, {0.45f, {-8, 0, 0}}, {0.6f, {-60, 0, 0}}}));
  hold(*c, kUpperArmL, kGuardUpperArm);
  hold(*c, kForearmL, kGuardForearm);
  turn(*c, kSpine2, from_guard({0, 0, 0}, 1.0f, {{0.3f, {0, 25, 0}}, {0.45f, {8, -30, 0}}}));
  damage_events(*c, 0.45f);
  return c;
}

ClipPtr hook() {
  auto c = looping("Attack 1 Hook", 1.1f);
  guard_stance(*c);
  turn(*c, kUpperArmL,
       from_guard(kGuardUpperArm, 1.1f,
                  {{0.35f, {-30, 0, -65}}, {0.5f, {-75, 0, -40}}, {0.65f, {-60, 0, -10}}}));
  turn(*c, kForearmL,
       from_guard(kGuardForearm, 1.1f,
                  {{0.35f, {-90, 0, 0}}, {0.5f, {-80, 0, 0}}, {0.65f, {-100, 0, 0}}}));
  hold(*c, kUpperArmR, mirror_rotation(kGuardUpperArm));
  hold(*c, kForearmR, kGuardForearm);
  turn(*c, kSpine2, from_guard({0, 0, 0}, 1.1f, {{0.35f, {0, -30, 0}}, {0.5f, {8, 35, 0}}}));
  damage_events(*c, 0.5f);
  return c;
}

ClipPtr double_smash() {
  auto c = looping("Attack 2 Double Smash", 1.3f);
  crouch(*c, {{0, 14}, {0.45f, 5}, {0.65f, 32}, {1.1f, 14}, {1.3f, 14}});
  turn_both(*c, kUpperArmL, kUpperArmR,
            from_guard(kGuardUpperArm, 1.3f, {{0.45f, {-170, 0, -10}}, {0.65f, {-60, 0, -5}}}));
  turn_both(*c, kForearmL, kForearmR,
            from_guard(kGuardForearm, 1.3f, {{0.45f, {-35, 0, 0}}, {0.65f, {-10, 0, 0}}}));
  turn(*c, kChest, from_guard({6, 0, 0}, 1.3f, {{0.45f, {-14, 0, 0}}, {0.65f, {35, 0, 0}}}));
  damage_events(*c, 0.65f);
  return c;
}

ClipPtr front_kick() {
  auto c = looping("Attack 3 Front Kick", 1.1f);
  guard_stance(*c);
  turn(*c, kThighR,
       from_guard({-14, 0, 0}, 1.1f,
                  {{0.3f, {-70, 0, 0}}, {0.5f, {-88, 0, 0}}, {0.7f, {-40, 0, 0}}}));
  turn(*c, kCalfR,
       from_guard({28, 0, 0}, 1.1f, {{0.3f, {95, 0, 0}}, {0.5f, {5, 0, 0}}, {0.7f, {60, 0, 0}}}));
  turn(*c, kFootR, from_guard({-14, 0, 0}, 1.1f, {{0.5f, {30, 0, 0}}}));
  turn(*c, kChest, from_guard({6, 0, 0}, 1.1f, {{0.5f, {-14, 0, 0}}}));
  hold_both(*c, kUpperArmL, kUpperArmR, kGuardUpperArm);
  hold_both(*c, kForearmL, kForearmR, kGuardForearm);
  damage_events(*c, 0.5f);
  return c;
}

ClipPtr headbutt() {
  auto c = looping("Attack 4 Headbutt", 1.0f);
  guard_stance(*c);
  turn(*c, kChest, from_guard({6, 0, 0}, 1.0f, {{0.35f, {-20, 0, 0}}, {0.52f, {32, 0, 0}}}));
  turn(*c, kNeck, from_guard({0, 0, 0}, 1.0f, {{0.35f, {-15, 0, 0}}, {0.52f, {15, 0, 0}}}));
  turn(*c, kHead, from_guard({0, 0, 0}, 1.0f, {{0.35f, {-15, 0, 0}}, {0.52f, {22, 0, 0}}}));
  turn_both(*c, kUpperArmL, kUpperArmR,
            from_guard(kGuardUpperArm, 1.0f, {{0.35f, {-70, 0, -35}}, {0.52f, {-65, 0, -15}}}));
  turn_both(*c, kForearmL, kForearmR,
            from_guard(kGuardForearm, 1.0f, {{0.35f, {-50, 0, 0}}, {0.52f, {-70, 0, 0}}}));
  damage_events(*c, 0.52f);
  return c;
}

}  // namespace

ClipPtr attack_clip(int type) {
  switch (type) {
    case 0:
      return jab();
    case 1:
      return hook();
    case 2:
      return double_smash();
    case 3:
      return front_kick();
    default:
      return headbutt();
  }
}

ClipPtr die_clip() {
  auto c = once("Die", 1.8f);
  // Struck, the knees give, a fall onto the back, a bounce, the head rolls aside. The legs
  // straighten as the hips go back, so that the feet stay on the floor.
  turn(*c, kHips,
       {{0, {0, 0, 0}},
        {0.5f, {0, 0, 0}},
        {0.75f, {-45, 0, 0}},
        {1.0f, {-85, 0, 0}},
        {1.15f, {-76, 0, 0}},
        {1.3f, {-85, 0, 0}}});
  shift(*c, kHips,
        {{0, {0, 0, 0}},
         {0.5f, {0, -0.17f, -0.05f}},
         {0.75f, {0, -0.45f, -0.2f}},
         {1.0f, {0, -0.82f, -0.3f}},
         {1.15f, {0, -0.77f, -0.3f}},
         {1.3f, {0, -0.82f, -0.3f}}});
  turn_both(*c, kThighL, kThighR,
            {{0, {0, 0, 0}}, {0.5f, {-35, 0, 0}}, {0.75f, {-20, 0, -3}}, {1.0f, {-12, 0, -6}}});
  turn_both(*c, kCalfL, kCalfR,
            {{0, {0, 0, 0}}, {0.5f, {70, 0, 0}}, {0.75f, {25, 0, 0}}, {1.0f, {18, 0, 0}}});
  turn_both(*c, kFootL, kFootR,
            {{0, {0, 0, 0}}, {0.5f, {-35, 0, 0}}, {0.75f, {0, 0, 0}}, {1.0f, {20, 0, 0}}});
  turn(*c, kChest, {{0, {0, 0, 0}}, {0.15f, {-15, 0, 0}}, {0.5f, {15, 0, 0}}, {1.0f, {0, 0, 0}}});
  turn(*c, kHead, {{0, {0, 0, 0}}, {0.15f, {-25, 0, 0}}, {1.0f, {0, 0, 0}}, {1.4f, {0, 40, 0}}});
  turn_both(*c, kUpperArmL, kUpperArmR,
            {{0, {0, 0, 0}}, {0.15f, {10, 0, -50}}, {1.0f, {-20, 0, -70}}, {1.3f, {-5, 0, -80}}});
  turn_both(*c, kForearmL, kForearmR, {{0, {0, 0, 0}}, {0.15f, {-30, 0, 0}}, {1.3f, {-15, 0, 0}}});
  return c;
}

ClipPtr aggressive_clip() {
  auto c = looping("Aggressive", 1.0f);
  // A boxer's stance, the left side forward, bouncing, fists circling.
  crouch(*c, {{0, 20}});
  bob(*c, kHips, {0, 0.02f, 0}, 2);
  hold(*c, kSpine1, {0, -15, 0});
  hold(*c, kChest, {10, 0, 0});
  hold_both(*c, kUpperArmL, kUpperArmR, kGuardUpperArm);
  hold_both(*c, kForearmL, kForearmR, kGuardForearm);
  swing_both(*c, kUpperArmL, kUpperArmR, {6, 0, 4}, 2, 0, 0.5f);
  hold(*c, kHead, {6, 15, 0});
  return c;
}

}  // namespace content
