/*
 * Turns input into motion in the physics step and links the heroine to her clips, her damage area
 * and the UI. The UI slots only set isAttackPressed or call her methods; the step passes the
 * button to the animator, and the animator's current state then decides whether she steers or
 * brakes. Blows come later, from clip events bound in on_create(), and reach enemies through the
 * damage area made in on_start().
 */
#include "game/characters/player.h"

#include <algorithm>

#include "engine/anim/animator_parameters.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/ui/ui_links.h"

namespace {

// Computed at compile time, for the parameters written in the physics step.
constexpr int kIsAttack = engine::parameter_id("isAttack");
constexpr int kSpeed = engine::parameter_id("Speed");
constexpr int kIsSpell = engine::parameter_id("IsSpell");
// [Units: m/s^2] How fast the ground stops her when she does not run: from full speed in about
// a tenth of a second.
constexpr float kGroundBraking = 60;
// Where the damage area sits in her own frame: chest high, a little in front.
constexpr engine::Vec3 kDamageRoundPosition{0, 1, 0.6f};

// True for the prefix plus exactly one digit below `count`: with "Attack_" and 3, "Attack_2"
// passes, while "Attack_3" and "Attack_10" fail. So `count` can be 10 at most.
bool StateIs(const std::string& name, std::string_view prefix, int count) {
  if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return false;
  const int digit = name.back() - '0';
  return digit >= 0 && digit < count;
}

}  // namespace

void Player::on_create() {
  // When the claim fails, the pointers below stay null and neither the clips nor the UI are linked
  // to this object.
  if (!claim_instance(*this)) return;
  audioSource = object().get_in_children<engine::AudioSource>();
  drawNavmesh = object().get_in_children<engine::PathLine>();
  pathRenderer = object().get_in_children<engine::LineRenderer>();
  _rigidBody = object().get<engine::Body>();
  _animator = object().get_in_children<engine::Animator>();
  ListenToClips();
  LinkToUI();
}

void Player::LinkToUI() {
  // Each slot finds the live heroine when it is used.
  UILinks::PlayerLevel = [] { return Instance() ? Instance()->level : 0; };
  UILinks::SetAttackPressed = [](bool on) {
    if (Player* p = Instance()) p->isAttackPressed = on;
  };
  UILinks::AttackSpellStab = [] {
    if (Player* p = Instance()) p->AttackSpellStab();
  };
  UILinks::AttackSpellJump = [] {
    if (Player* p = Instance()) p->AttackSpellJump();
  };
  UILinks::Respawn = [] {
    if (Player* p = Instance()) p->Respawn();
  };
  UILinks::AddDiedListener = [](std::function<void()> listener) {
    Player* p = Instance();
    if (!p) return;
    // All these listeners share the owner `p`, so each gets its own tag: 1, 2, 3 and so on.
    // Without a heroine the listener is dropped.
    p->OnDied.add(
        p, [listener](AbstractHumanoid*) { listener(); }, ++p->diedListeners);
  };
}

// The damage area is a child, so it moves and turns with her. `radius` is copied here and must be
// set before this runs. Kills reported by the area become experience through EnemyDie().
void Player::on_start() {
  engine::Object& holder = world().create("DamageRound", &object());
  auto& round = holder.add<DamageRoundSphere>();
  round.radius = radius;
  round.enemyLayer = enemyLayer;
  round.owner = this;
  holder.transform().set_local_position(kDamageRoundPosition);
  holder.set_layer(0);
  round.OnEnemyDie.set([this](AbstractHumanoid* enemy) { EnemyDie(enemy); });
  damageRound = &round;
}

void Player::ListenToClips() {
  if (!_animator) return;
  _animator->add_event_handler("StartAttackAnimation", *this,
                               [this](const auto& e) { StartAttackAnimation(e.int_value); });
  _animator->add_event_handler("FinishAttackAnimation", *this,
                               [this](const auto&) { FinishAttackAnimation(); });
  _animator->add_event_handler("PlaySoundFootStep", *this,
                               [this](const auto& e) { PlaySoundFootStep(e); });
  _animator->add_event_handler("PlaySoundVocalCombat", *this,
                               [this](const auto&) { PlaySoundVocalCombat(); });
}

void Player::set_attackSpeed(float value) {
  _attackSpeed = value;
  if (_animator) _animator->set_float("AttackSpeed", value);
}

// CalcSpeed() must run first, since Move() and Rotation() use what it stores. With input disabled
// nothing is written, so the animator keeps its last "isAttack" and "Speed".
void Player::on_physics_step() {
  if (!isInputEnable || !_animator) return;
  _animator->set_bool(kIsAttack, isAttackPressed);
  if (!CanMove()) {
    Brake();
    return;
  }
  CalcSpeed();
  Move();
  Rotation();
}

bool Player::IsSpell() {
  const bool spell = StateIs(_animator->current_state_name(0), "Spell_", 2);
  _animator->set_bool(kIsSpell, spell);
  return spell;
}

bool Player::IsAttack() const {
  return StateIs(_animator->current_state_name(0), "Attack_", 3);
}

bool Player::CanMove() {
  // IsSpell() also writes "IsSpell" to the animator, so it stands first: behind IsAttack() it
  // would be skipped during an attack and leave the flag stale.
  return !IsSpell() && !IsAttack();
}

void Player::CalcSpeed() {
  const engine::ui::Joystick* stick = joystick.get();
  _direction = stick ? stick->GetDirection() : engine::Vec2(0);
  const float length = glm::length(_direction);
  // Dead zone: with minimumSpeed 0.1 a deflection of 0.05 counts as 0, while 0.4 stays 0.4.
  _currentSpeed = length < minimumSpeed ? 0 : length;
  // Kinematic while she stands, so forces cannot push her; Brake() then has nothing to do.
  if (_rigidBody) _rigidBody->set_kinematic(_currentSpeed <= minimumSpeed);
  const engine::Object* camera = mainCamera.get();
  const engine::Quat view =
      camera ? engine::look_along(camera->transform().forward()) : engine::Quat(1, 0, 0, 0);
  _movement = view * engine::Vec3(-_direction.x, 0, -_direction.y);
  const engine::Vec3 position = transform().position();
  // Serves only as a point to face; the distance run comes from the velocity set in Move().
  _nextPossition = position + _movement * float(speed) * _currentSpeed * engine::Time::kFixedDelta;
  _rotationPos = position + _movement;
  _animator->set_float(kSpeed, _currentSpeed);
}

void Player::Move() {
  if (_currentSpeed < minimumSpeed || !_rigidBody) return;
  // She runs where she faces, not where the stick points, so a change of direction takes effect
  // through Rotation(). The vertical velocity is kept, or falling would be cancelled.
  const engine::Vec3 run = transform().forward() * _currentSpeed * float(speed);
  _rigidBody->set_velocity({run.x, _rigidBody->velocity().y, run.z});
}

void Player::Rotation() {
  if (_currentSpeed == 0) return;
  const engine::Vec3 facing = _currentSpeed > minimumSpeed ? _nextPossition : _rotationPos;
  const engine::Vec3 d = facing - transform().position();
  // Closer than 0.00001 m there is no usable direction to look along.
  if (glm::dot(d, d) < 1e-10f) return;
  const engine::Quat turn = engine::look_along({d.x, 0, d.z});
  if (_rigidBody)
    _rigidBody->move_rotation(turn);
  else
    transform().set_rotation(turn);
}

// Her body has no friction of its own (it would slow her running): while her attack or a spell
// stops her steering, the ground stops her instead of letting her slide on at running speed.
void Player::Brake() {
  if (!_rigidBody || _rigidBody->kinematic() || !_rigidBody->grounded()) return;
  const engine::Vec3 v = _rigidBody->velocity();
  const engine::Vec2 flat(v.x, v.z);
  const float fast = glm::length(flat);
  if (fast == 0) return;
  // A step of 0.02 s takes off 1.2 m/s, so 7 becomes 5.8; the floor at 0 keeps braking from
  // pushing her backwards.
  const float slower = std::max(0.0f, fast - kGroundBraking * engine::Time::kFixedDelta);
  const engine::Vec2 kept = flat * (slower / fast);
  _rigidBody->set_velocity({kept.x, v.y, kept.y});
}

void Player::on_tick() {
  ShowPath();
}
