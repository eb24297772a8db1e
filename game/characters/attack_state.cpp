/*
 * Drives a humanoid's attack from two sides. Update sets the animation speed and facing each
 * frame, while the clips' events reach Damaged and EndDamage through callbacks bound in the
 * constructor. Those stay bound when another state takes over, so both handlers first check that
 * this state is current.
 */
#include "game/characters/attack_state.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/characters/base_humanoid.h"
#include "game/flow/game_controller.h"

namespace {

bool DialogShows() {
  const GameController* controller = GameController::Instance();
  return controller && controller->isDialogShow;
}

}  // namespace

AttackState::AttackState(BaseHumanoid& humanoid) : BaseState(humanoid) {
  context.OnAnimationDamaged.set([this] { Damaged(); });
  context.OnAnimationDamageStart.set([this] { StartDamage(); });
  context.OnAnimationDamageEnd.set([this] { EndDamage(); });
}

bool AttackState::Current() const {
  return context.CurrentState() == this;
}

void AttackState::Start() {
  animator.set_bool(humanoid_param::Attack, true);
}

void AttackState::Update() {
  animator.set_speed(DialogShows() ? 0 : context.humanoidSettings->attackSpeed);
  const engine::Object* target = context.target.get();
  if (!target) return;
  engine::Vec3 d = target->transform().position() - transform.position();
  const float length = glm::length(d);
  // A target on the same spot has no direction; dividing by a length of 0 would give NaN.
  d = length < 0.00001f ? engine::Vec3(0) : d / length;
  lookRotationToGoal = engine::look_along({d.x, 0, d.z});
  // The share of the remaining turn made this frame: a rotationSpeed of 10 at 0.02 s gives 0.2.
  // The cap at 1 below keeps a long frame from turning past the target.
  const float t = context.world().time().delta * context.humanoidSettings->rotationSpeed;
  transform.set_rotation(
      engine::slerp(transform.rotation(), lookRotationToGoal, std::min(t, 1.0f)));
}

void AttackState::Damaged() {
  // The clip may still be playing after the humanoid left this state or was struck down in
  // this frame: such a blow lands nowhere.
  if (!Current() || !context.IsAlive() || !context.IsGoalAround()) return;
  // IsGoalAround is false without a target, so the pointer is not null here.
  if (auto* humanoid = context.target->get<AbstractHumanoid>())
    humanoid->ApplayDamage(context.damage);
}

void AttackState::EndDamage() {
  if (!Current()) return;
  animator.set_int(humanoid_param::TypeAttack, context.world().random().range(0, typeAttack));
  // With the target still in reach Attack stays set, and the attack goes on with the clip just
  // picked.
  if (context.IsGoalAround()) return;
  animator.set_bool(humanoid_param::Attack, false);
  OnAttackedEnemy();
}
