/*
 * Builds the state machine that chooses and blends the humanoids' clips from named parameters.
 * make() declares the parameters first, then the base layer's states, then the transitions that
 * refer to those states by name, and last the talk layer. States, triggers and parameters are tied
 * together by their text alone, so a renamed one has to change wherever it is spelled. The result
 * is handed out as a pointer to const, so its users cannot alter the shared graph.
 */
#include "content/animation/humanoid_controller.h"

#include "content/animation/humanoid_bones.h"
#include "content/animation/humanoid_clips.h"

namespace content {

namespace {

using engine::AnimatorController;
using engine::BlendChildDef;
using engine::ConditionTest;
using engine::MotionDef;
using Kind = engine::AnimatorParameters::Kind;

constexpr float kMoving = 0.02f;  // "Speed" above which the feet move

// One child per clip, at thresholds 0, 1, 2...
template <std::size_t N>
MotionDef by_type(const char* parameter, const std::array<ClipPtr, N>& clips) {
  // A clip's threshold is its place in the array, so the array's order gives the parameter its
  // meaning: 2 selects clips[2].
  std::vector<BlendChildDef> children;
  for (std::size_t i = 0; i < N; ++i)
    children.push_back({static_cast<float>(i), MotionDef::of(clips[i])});
  return MotionDef::blend(parameter, std::move(children));
}

void add_parameters(AnimatorController& c) {
  for (const char* f : {"Speed", "TypeIdle", "TypeMove", "TypeSit", "TypeTalk"})
    c.add_parameter(f, Kind::kFloat);
  for (const char* i : {"TypeAttack", "TypeEmo"}) c.add_parameter(i, Kind::kInt);
  for (const char* b : {"Attack", "IsKiss", "IsTalk", "IsAggressive"})
    c.add_parameter(b, Kind::kBool);
  for (const char* t : {"Idle", "Die", "Fear", "Kiss", "Sit"}) c.add_parameter(t, Kind::kTrigger);
}

void add_base_states(AnimatorController& c, int base) {
  const HumanoidClips& k = humanoid_clips();
  // Walk and run sit at 0.15 and 0.75, so a "Speed" of 0.45 is halfway between them.
  auto by_speed = [](ClipPtr walk, ClipPtr run) {
    return MotionDef::blend("Speed", {{0.15f, MotionDef::of(walk)}, {0.75f, MotionDef::of(run)}});
  };
  c.add_state(base, {.name = "Idle", .motion = by_type("TypeIdle", k.idle)});
  c.add_state(
      base, {.name = "Move",
             .motion = MotionDef::blend("TypeMove", {{0, by_speed(k.walk, k.run)},
                                                     {1, by_speed(k.walk_scared, k.run_scared)}})});
  c.add_state(base, {.name = "Attack", .motion = by_type("TypeAttack", k.attack)});
  // The one state that does not loop. No transition names it as its source, so neither "Speed" nor
  // "Attack" moves a dead body.
  c.add_state(base, {.name = "Die", .motion = MotionDef::of(k.die), .loop = false});
  c.add_state(base, {.name = "Fear", .motion = by_type("TypeEmo", k.emotion)});
  c.add_state(base, {.name = "Kiss", .motion = MotionDef::of(k.kiss)});
  c.add_state(base, {.name = "Sit", .motion = by_type("TypeSit", k.sit)});
  c.add_state(base, {.name = "Aggressive", .motion = MotionDef::of(k.aggressive)});
}

void add_base_transitions(AnimatorController& c, int base) {
  c.add_transition_from_any(base, "Die", {.conditions = {{"Die"}}, .duration = 0.2f});
  // One word serves as both trigger and target state. Re-entry lets a second "Fear" restart the
  // state while it is playing.
  for (const char* trigger : {"Fear", "Kiss", "Sit", "Idle"})
    c.add_transition_from_any(base, trigger,
                              {.conditions = {{trigger}}, .duration = 0.3f, .can_reenter = true});
  const engine::Condition moving{"Speed", ConditionTest::kGreater, kMoving};
  for (const char* standing : {"Idle", "Aggressive", "Sit", "Fear", "Kiss"})
    c.add_transition(base, standing, "Move", {.conditions = {moving}, .duration = 0.25f});
  // "Sit", "Fear" and "Kiss" are left out, so a blow has to wait until the character is idle,
  // moving or aggressive.
  for (const char* from : {"Idle", "Move", "Aggressive"})
    c.add_transition(base, from, "Attack", {.conditions = {{"Attack"}}, .duration = 0.15f});
  // Blows end in "Idle" wherever they began; if "IsAggressive" still holds, the transition below
  // leads on to that stance.
  c.add_transition(base, "Attack", "Idle",
                   {.conditions = {{"Attack", ConditionTest::kFalse}}, .duration = 0.25f});
  // Setting off needs more than kMoving and stopping needs less, so at exactly 0.02 the current
  // state stays.
  c.add_transition(base, "Move", "Idle",
                   {.conditions = {{"Speed", ConditionTest::kLess, kMoving}}, .duration = 0.25f});
  c.add_transition(base, "Idle", "Aggressive",
                   {.conditions = {{"IsAggressive"}}, .duration = 0.3f});
  c.add_transition(base, "Aggressive", "Idle",
                   {.conditions = {{"IsAggressive", ConditionTest::kFalse}}, .duration = 0.3f});
  // The trigger enters the kiss but the bool keeps it, so "IsKiss" must be true by then or the
  // kiss ends at once.
  c.add_transition(base, "Kiss", "Idle",
                   {.conditions = {{"IsKiss", ConditionTest::kFalse}}, .duration = 0.3f});
}

void add_talk_layer(AnimatorController& c) {
  const HumanoidClips& k = humanoid_clips();
  const int talk = c.add_layer("Talk", {.weight = 1, .additive = true, .mask = kUpperBodyMask});
  // It has no motion, so this layer has nothing to add while nobody talks.
  c.add_state(talk, {.name = "Silent"});
  // This blend becomes a child of the next one, at threshold 3. "TypeEmo" is an int, so it cannot
  // land between 3 and 4 and mix calm words with angry ones.
  const MotionDef talking = MotionDef::blend(
      "TypeTalk", {{0, MotionDef::of(k.talk_calm)}, {1, MotionDef::of(k.talk_lively)}});
  // Angry words while "TypeEmo" is 4; every other emotion talks as "TypeTalk" says.
  c.add_state(talk, {.name = "Talk",
                     .motion = MotionDef::blend("TypeEmo",
                                                {{3, talking}, {4, MotionDef::of(k.talk_angry)}})});
  c.add_transition(talk, "Silent", "Talk", {.conditions = {{"IsTalk"}}, .duration = 0.25f});
  c.add_transition(talk, "Talk", "Silent",
                   {.conditions = {{"IsTalk", ConditionTest::kFalse}}, .duration = 0.3f});
}

std::shared_ptr<const AnimatorController> make() {
  auto c = std::make_shared<AnimatorController>("Humanoid");
  add_parameters(*c);
  const int base = c->add_layer("Base");
  add_base_states(*c, base);
  add_base_transitions(*c, base);
  add_talk_layer(*c);
  return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> humanoid_controller() {
  // A local static is initialised once, even when several threads arrive together.
  static const std::shared_ptr<const engine::AnimatorController> controller = make();
  return controller;
}

}  // namespace content
