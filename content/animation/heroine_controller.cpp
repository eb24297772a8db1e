/*
 * Builds the heroine's animator controller: parameters first, then one layer, its states, the
 * transitions between them and, if asked for, a behaviour on each blow and spell state. States are
 * tied to transitions and slash placements by name alone, so a renamed state must be renamed in
 * all three places. The clips come from heroine_clips(), except the kiss, which is the humanoids'
 * own.
 */
#include "content/animation/heroine_controller.h"

#include <array>
#include <string>

#include "content/animation/heroine_clips.h"

namespace content {

namespace {

using engine::AnimatorController;
using engine::ConditionTest;
using engine::MotionDef;
using Kind = engine::AnimatorParameters::Kind;

constexpr std::array<SlashPlacement, 5> kSlashes{{
    {"Attack_0", kSlashAttack0, 0.05f, {0, 0.95f, 0.55f}, {0, 0, -10}, {1, 1, 1}},
    {"Attack_1", kSlashAttack1, 0.05f, {0.05f, 1.05f, 0.55f}, {0, 0, 40}, {1, 1, 1}},
    {"Attack_2", kSlashAttack2, 0.05f, {0, 1.0f, 0.6f}, {0, 0, 90}, {1.1f, 1.1f, 1.1f}},
    {"Spell_0", kSlashStab, 0.1f, {0, 0.9f, 0.9f}, {0, 0, 0}, {0.6f, 0.6f, 1.6f}},
    {"Spell_1", kSlashJump, 0.1f, {0, 0.1f, 0.8f}, {90, 0, 0}, {1.6f, 1.6f, 1.6f}},
}};

void add_parameters(AnimatorController& c) {
  for (const char* b : {"isAttack", "IsSpell", "IsKiss"}) c.add_parameter(b, Kind::kBool);
  c.add_parameter("Speed", Kind::kFloat);
  c.add_parameter("AttackSpeed", Kind::kFloat, 1);
  for (const char* t : {"SpellStab", "SpellJump", "Kiss", "Push"})
    c.add_parameter(t, Kind::kTrigger);
}

void add_states(AnimatorController& c, int base) {
  const HeroineClips& h = heroine_clips();
  c.add_state(base, {.name = "Idle", .motion = MotionDef::of(h.idle)});
  // A "Speed" of 0.55 lies halfway between the jog and the sprint.
  c.add_state(base, {.name = "Run",
                     .motion = MotionDef::blend(
                         "Speed", {{0.1f, MotionDef::of(h.jog)}, {1, MotionDef::of(h.sprint)}})});
  for (int i = 0; i < 3; ++i)
    c.add_state(base, {.name = "Attack_" + std::to_string(i),
                       .motion = MotionDef::of(h.attack[i]),
                       .speed_parameter = "AttackSpeed",
                       .loop = false});
  for (int i = 0; i < 2; ++i)
    c.add_state(
        base,
        {.name = "Spell_" + std::to_string(i), .motion = MotionDef::of(h.spell[i]), .loop = false});
  c.add_state(base, {.name = "Kiss", .motion = MotionDef::of(humanoid_clips().kiss)});
  c.add_state(base, {.name = "Push", .motion = MotionDef::of(h.push), .loop = false});
}

void add_transitions(AnimatorController& c, int base) {
  c.add_transition_from_any(base, "Spell_0", {.conditions = {{"SpellStab"}}, .duration = 0.08f});
  c.add_transition_from_any(base, "Spell_1", {.conditions = {{"SpellJump"}}, .duration = 0.08f});
  // Unlike the other triggers here, a new "Kiss" may restart the state while it is already
  // playing.
  c.add_transition_from_any(base, "Kiss",
                            {.conditions = {{"Kiss"}}, .duration = 0.3f, .can_reenter = true});
  c.add_transition_from_any(base, "Push", {.conditions = {{"Push"}}, .duration = 0.15f});
  c.add_transition(base, "Idle", "Run",
                   {.conditions = {{"Speed", ConditionTest::kGreater, 0.05f}}, .duration = 0.15f});
  c.add_transition(base, "Run", "Idle",
                   {.conditions = {{"Speed", ConditionTest::kLess, 0.05f}}, .duration = 0.15f});
  for (const char* from : {"Idle", "Run"})
    c.add_transition(base, from, "Attack_0", {.conditions = {{"isAttack"}}, .duration = 0.08f});
  for (int i = 0; i < 3; ++i) {
    const std::string from = "Attack_" + std::to_string(i);
    const std::string next = "Attack_" + std::to_string((i + 1) % 3);
    // Chaining opens at 80%, before the exit to "Idle" at the end, so a held "isAttack" goes round
    // 0, 1, 2, 0. The clips' FinishAttackAnimation at 75% comes before either.
    c.add_transition(base, from, next,
                     {.conditions = {{"isAttack"}}, .exit_time = 0.8f, .duration = 0.1f});
    c.add_transition(base, from, "Idle", {.exit_time = 1.0f, .duration = 0.15f});
  }
  for (const char* done : {"Spell_0", "Spell_1", "Push"})
    c.add_transition(base, done, "Idle", {.exit_time = 0.95f, .duration = 0.2f});
  // There is no exit time, so "IsKiss" must be true by the time "Kiss" is triggered, or the kiss
  // ends as soon as it starts.
  c.add_transition(base, "Kiss", "Idle",
                   {.conditions = {{"IsKiss", ConditionTest::kFalse}}, .duration = 0.3f});
}

}  // namespace

std::span<const SlashPlacement> heroine_slash_placements() {
  return kSlashes;
}

std::shared_ptr<const engine::AnimatorController> heroine_controller(
    const SlashBehaviourMaker& slash) {
  auto c = std::make_shared<AnimatorController>("Heroine");
  add_parameters(*c);
  const int base = c->add_layer("Base");
  add_states(*c, base);
  add_transitions(*c, base);
  // An empty function adds no behaviours. The lambda copies both `slash` and the placement, since
  // it may run after this call has returned.
  if (slash)
    for (const SlashPlacement& placement : kSlashes)
      c->add_behaviour(base, placement.state, [slash, placement] { return slash(placement); });
  return c;
}

}  // namespace content
