// What missions, buttons and the clips' events ask of the heroine.
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/characters/player.h"
#include "game/ui/game_sounds.h"

// Only fires the trigger and the sound. Steering stops through IsSpell(), once the animator's
// state is "Spell_0" or "Spell_1".
void Player::AttackSpellStab() {
  if (!_animator) return;
  _animator->set_trigger("SpellStab");
  GameSounds::Play(world(), "Spell Stab");
}

void Player::AttackSpellJump() {
  if (!_animator) return;
  _animator->set_trigger("SpellJump");
  GameSounds::Play(world(), "Spell Jump");
}

// The trigger starts the kiss and the flag holds it, so ending one only clears the flag.
void Player::SetKiss(bool kiss) {
  if (!_animator) return;
  if (kiss) _animator->set_trigger("Kiss");
  _animator->set_bool("IsKiss", kiss);
}

void Player::PushButton() {
  if (_animator) _animator->set_trigger("Push");
}

void Player::SetActiveWeapon(bool active) {
  if (engine::Object* hand = rightHand.get()) hand->set_active(active);
}

void Player::DrawPathToTarget(engine::Object& point) {
  if (engine::PathLine* line = drawNavmesh.get()) line->show(point);
}

void Player::DisableDrawPath() {
  if (engine::PathLine* line = drawNavmesh.get()) line->hide();
  // Clears the drawn points at once instead of leaving them until the next ShowPath().
  if (engine::LineRenderer* drawn = pathRenderer.get()) drawn->points.clear();
}

bool Player::IsDrawingPathTo(const engine::Object& point) const {
  const engine::PathLine* line = drawNavmesh.get();
  // Compares the object itself, not its position; without a path line the answer is false.
  return line && line->target() == &point;
}

void Player::ShowPath() {
  const engine::PathLine* line = drawNavmesh.get();
  engine::LineRenderer* drawn = pathRenderer.get();
  if (!line || !drawn) return;
  // A line whose target is gone hides itself; what was drawn goes with it.
  if (!line->shown())
    drawn->points.clear();
  else
    drawn->set_points(line->corners());
}

void Player::StartAttackAnimation(int slashID) {
  // A slash number outside the list is a fault of the clips; the strike still lands.
  if (slashID >= 0 && slashID < int(swordSplashs.size()))
    if (engine::ParticleSystem* slash = swordSplashs[slashID].get()) slash->play();
  GameSounds::PlayNext(world(), "Swish", 3);
  // Damage is dealt at this moment of the clip, not when the button is pressed.
  if (DamageRoundSphere* round = damageRound.get()) round->Attack();
}

void Player::FinishAttackAnimation() {
  // A button still held keeps the attack going. The physics step writes the same flag, but not
  // while input is disabled, so a released attack can still end here.
  if (!isAttackPressed && _animator) _animator->set_bool("isAttack", false);
}

void Player::PlayRandom(const std::vector<const engine::AudioClip*>& clips) {
  engine::AudioSource* source = audioSource.get();
  if (!source || clips.empty()) return;
  // Relies on the upper bound being excluded: three clips give 0 to 2. A null entry stays silent.
  const int index = world().random().range(0, int(clips.size()));
  if (clips[index]) source->play_one_shot(*clips[index]);
}

void Player::PlaySoundFootStep(const engine::AnimationEvent& event) {
  // While clips blend, only one with more than half the weight sounds: at 0.7 and 0.3 one step is
  // heard, not two.
  if (event.weight > 0.5f) PlayRandom(footStepAudios);
}

void Player::PlaySoundVocalCombat() {
  PlayRandom(vocalCombatAudios);
}
