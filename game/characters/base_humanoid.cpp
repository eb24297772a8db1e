#include "game/characters/base_humanoid.h"

#include <algorithm>
#include <string>

#include "engine/core/data_error.h"
#include "engine/scene/world.h"
#include "game/characters/close_up.h"
#include "game/ui/game_sounds.h"

namespace {

// A template that lacks what a humanoid is made of; the half-made humanoid never runs.
[[noreturn]] void Unfit(BaseHumanoid& humanoid, const char* lacking) {
  humanoid.remove();
  throw engine::DataError(humanoid.object().name() + " has no " + lacking);
}

}  // namespace

void BaseHumanoid::on_create() {
  humanoidSettings = object().get<HumanoidSettings>();
  animator = object().get_in_children<engine::Animator>();
  if (!humanoidSettings) Unfit(*this, "HumanoidSettings");
  if (!animator) Unfit(*this, "animator");
  InitCameraPosRot();
  AddPhysicsAndAgent();
  idle = std::make_unique<IdleState>(*this);
  run = std::make_unique<RunState>(*this);
  attack = std::make_unique<AttackState>(*this);
  die = std::make_unique<DieState>(*this);
  fear = std::make_unique<FearState>(*this);
  kiss = std::make_unique<KissState>(*this);
  sit = std::make_unique<SitState>(*this);
  ListenToClips();
}

// The anchors frame a face at a student's height; the high ones (from 1.8 m up) a tall boss's
// face at their own height. A taller figure has each lifted to its own head and drawn back by
// as much as its head is higher than the one the anchor was made for.
engine::Vec3 BaseHumanoid::AnchorFit(float anchorHeight) const {
  constexpr float kFramedHead = 1.2f;  // [Units: m] the head height most anchors were made for
  constexpr float kHighAnchor = 1.8f;  // [Units: m] from here up, made for a head that high
  const float framed = anchorHeight >= kHighAnchor ? anchorHeight : kFramedHead;
  if (standingHead <= framed) return {0, 0, 1};
  return {0, standingHead - framed, standingHead / framed};
}

float BaseHumanoid::HeadHeight() const {
  const engine::Object* head = HeadBone(object());
  return head ? head->transform().position().y - transform().position().y : 0;
}

float BaseHumanoid::HeadBelowAnchors() const {
  return std::max(standingHead - HeadHeight(), 0.0f);
}

void BaseHumanoid::InitCameraPosRot() {
  // Made before any clip plays: the head as she stands.
  standingHead = HeadHeight();
  for (int i = 0; i < Helper::CAMERA_ANCHOR_COUNT; ++i) {
    engine::Object& anchor = world().create("CameraPosRot_" + std::to_string(i));
    const PosRot& row = Helper::cameraPosRot[i];
    const engine::Vec3 fit = AnchorFit(row.position.y);  // lift, and how far it is drawn back
    const engine::Vec3 at{row.position.x * fit.z, row.position.y + fit.y, row.position.z * fit.z};
    anchor.transform().set_pose(transform().position() + transform().rotation() * at,
                                transform().rotation() * engine::from_euler(row.rotation));
    anchor.set_parent(&object(), true);
    cameraAnchors[i] = &anchor;
  }
}

void BaseHumanoid::AddPhysicsAndAgent() {
  const HumanoidSettings& s = *humanoidSettings;
  rigidBody = &object().add<engine::Body>(engine::BodyKind::kKinematic);
  rigidBody->set_gravity(false);
  engine::NavAgentSettings walk;
  walk.auto_braking = false;
  walk.base_offset = s.baseOffset;
  walk.angular_speed = 2000;
  walk.speed = s.speed;
  walk.stopping_distance = s.stopDistance;
  walk.radius = s.radiusCapsule;
  walk.height = s.heightCapsule;
  agent = &object().add<engine::NavAgent>(walk, false);
  capsule = &object().add<engine::CapsuleCollider>(s.radiusCapsule, s.heightCapsule,
                                                   engine::Vec3(0, s.centerCapsule, 0));
}

void BaseHumanoid::ListenToClips() {
  animator->add_event_handler("StartDamage", *this, [this](const auto&) { StartDamage(); });
  animator->add_event_handler("DamageAnimation", *this, [this](const auto&) { DamageAnimation(); });
  animator->add_event_handler("EndDamage", *this, [this](const auto&) { EndDamage(); });
}

void BaseHumanoid::on_tick() {
  if (!_state) return;
  STATE_CURRENT = _state->Name();
  _state->Update();
}

void BaseHumanoid::TransitionTo(BaseState& state) {
  // A body stays down whatever a role or a script asks of it next; only dying shows again.
  if (!IsAlive() && &state != die.get()) return;
  _state = &state;
  state.Start();
}

void BaseHumanoid::ApplayDamage(float d) {
  health -= d;
  GameSounds::PlayNext(world(), "Hit", 3);
  OnHit.raise();
  if (health <= 0) OnDied.raise(this);
}

bool BaseHumanoid::IsGoalAround() const {
  const engine::Object* goal = target.get();
  if (!goal) return false;
  const float distance = glm::distance(transform().position(), goal->transform().position());
  return 0.9f * distance < agent->settings.stopping_distance;
}

void BaseHumanoid::Idle(float type) {
  animator->set_bool(humanoid_param::IsKiss, false);
  idle->typeIdle = type;
  TransitionTo(*idle);
}

void BaseHumanoid::Kiss() {
  TransitionTo(*kiss);
}

void BaseHumanoid::Sit(float type) {
  animator->set_float(humanoid_param::TypeSit, type);
  TransitionTo(*sit);
}

void BaseHumanoid::Run(engine::Object& runTarget) {
  target = &runTarget;
  TransitionTo(*run);
}

void BaseHumanoid::SetAggressive(bool on) {
  animator->set_bool(humanoid_param::IsAggressive, on);
}

void BaseHumanoid::SetTypeTalk(float type) {
  animator->set_float(humanoid_param::TypeTalk, type);
}

void BaseHumanoid::Speak(bool on) {
  // A line filmed on a body is heard, but the body does not talk.
  animator->set_bool(humanoid_param::IsTalk, on && IsAlive());
}

engine::Object* BaseHumanoid::GetCameraAnchorById(int id) const {
  if (id < 0 || id >= Helper::CAMERA_ANCHOR_COUNT) return nullptr;
  return cameraAnchors[id].get();
}

void BaseHumanoid::StartDetectEnemy(std::function<void(engine::Object&)> onDetected) {
  // A second detector beside a running one would report to a callback no one expects.
  StopDetectEnemy();
  if (!IsAlive()) return;  // a body seeks no one
  engine::Object& box = world().create("Enemy Player Detect", &object());
  box.set_layer(engine::kLayerDefault);
  auto& detect = box.add<EnemyDetect>();
  detect.radius = humanoidSettings->detectRadius;
  detect.enemyLayer = enemyLayer;
  detect.OnDetectedEnemy.set(std::move(onDetected));
  detector = &detect;
  detectorObject = &box;
}

void BaseHumanoid::StopDetectEnemy() {
  if (EnemyDetect* running = detector.get()) running->OnDetectedEnemy.clear();
  if (engine::Object* box = detectorObject.get()) box->destroy();
  detector.reset();
  detectorObject.reset();
}

void BaseHumanoid::Freeze() {
  _damage = damage;
  damage = 0;
  animator->set_speed(0.01f);
}

void BaseHumanoid::Resume() {
  damage = _damage;
  animator->set_speed(1);
}
