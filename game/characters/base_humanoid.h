#pragma once
// The base of every non-player humanoid. Added to an instantiated character template (which
// carries a HumanoidSettings and an Animator), it gives itself on creation: camera anchors, a
// kinematic body, a navigation agent (off), a capsule and its seven behaviour states. No state
// is current until the role's Logic or a mission's Idle, Sit, Kiss or Run; then the current
// state's Update runs every frame. Roles (fighter, idle fear, run fear, sit) derive from it.
//
// Costs per frame: the current state's Update (a destination and two parameters for the run
// state, a turn for the attack state); nothing allocates in a steady frame.

#include <array>
#include <memory>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/characters/abstract_humanoid.h"
#include "game/characters/attack_state.h"
#include "game/characters/die_state.h"
#include "game/characters/enemy_detect.h"
#include "game/characters/helper.h"
#include "game/characters/humanoid_settings.h"
#include "game/characters/idle_state.h"
#include "game/characters/pose_states.h"
#include "game/characters/run_state.h"

class BaseHumanoid : public AbstractHumanoid {
 public:
  // What the attack clips' events StartDamage, DamageAnimation and EndDamage forward to.
  engine::Slot<> OnAnimationDamageStart, OnAnimationDamaged, OnAnimationDamageEnd;
  engine::Weak<engine::Object> target;  // what the run state runs to and the attack state strikes
  HumanoidSettings* humanoidSettings = nullptr;  // on the same object
  std::unique_ptr<IdleState> idle;
  std::unique_ptr<RunState> run;
  std::unique_ptr<AttackState> attack;
  std::unique_ptr<DieState> die;
  std::unique_ptr<FearState> fear;
  std::unique_ptr<KissState> kiss;
  std::unique_ptr<SitState> sit;
  std::string_view STATE_CURRENT;  // the current state's type name, for inspection

  // Starts the role's behaviour.
  virtual void Logic() = 0;

  void ApplayDamage(float damage) override;
  // "IsKiss" off, then idle with clip `type`.
  void Idle(float type);
  void Kiss();
  void Sit(float type);
  // Runs to `runTarget`, keeping the run state's OnReachedTarget.
  void Run(engine::Object& runTarget);
  // Makes `state` current and starts it; the previous state gets no exit call. A dead
  // humanoid takes only the die state, so Idle, Run, Kiss, Sit and Logic leave it lying.
  void TransitionTo(BaseState& state);
  BaseState* CurrentState() const { return _state; }

  void SetIdleType(float type) { idle->typeIdle = type; }
  void SetRunType(float type) { run->typeRun = type; }
  // [Units: m/s]
  void SetSpeed(float speed) { agent->settings.speed = speed; }
  void SetAggressive(bool on);
  void SetTypeTalk(float type);
  // "IsTalk"; never on while dead.
  void Speak(bool on);
  // Camera anchor 0 to 10, or null.
  engine::Object* GetCameraAnchorById(int id) const;
  // [Units: m] How far her head sits below the standing head her anchors were made for: a
  // crouch or a seat; 0 while she stands.
  float HeadBelowAnchors() const;

  // Makes a detector that reports the first living enemy to come near; a running one is
  // stopped first. A dead humanoid gets none.
  void StartDetectEnemy(std::function<void(engine::Object&)> onDetected);
  void StopDetectEnemy();
  bool Detecting() const { return static_cast<bool>(detector); }

  // Sets damage aside (animation speed 0.01), and restores it (animation speed 1).
  void Freeze();
  void Resume();

  // Props on the hands (props.cpp).
  void AddBoxMuscule();
  void AddWeirdMuscule();
  void AddDaggers();

  // The attack clips' events.
  void DamageAnimation() { OnAnimationDamaged(); }
  void StartDamage() { OnAnimationDamageStart(); }
  void EndDamage() { OnAnimationDamageEnd(); }

  // `target` is set and 0.9 x the straight distance to it is below the stopping distance.
  bool IsGoalAround() const;

  engine::Animator& Animator() const { return *animator; }
  engine::NavAgent& Agent() const { return *agent; }
  engine::CapsuleCollider& Capsule() const { return *capsule; }
  engine::Body& RigidBody() const { return *rigidBody; }

  void on_create() override;
  void on_tick() override;

 private:
  // For an anchor `anchorHeight` above the feet: its lift, and how far it is drawn back (z).
  engine::Vec3 AnchorFit(float anchorHeight) const;
  // [Units: m] Her head bone above her feet, 0 without one.
  float HeadHeight() const;
  void InitCameraPosRot();
  void AddPhysicsAndAgent();
  void ListenToClips();

  std::array<engine::Weak<engine::Object>, Helper::CAMERA_ANCHOR_COUNT> cameraAnchors;
  BaseState* _state = nullptr;
  float standingHead = 0;  // [Units: m] the head bone above the feet when the anchors were made
  engine::Weak<EnemyDetect> detector;
  engine::Weak<engine::Object> detectorObject;
  engine::Animator* animator = nullptr;
  engine::Body* rigidBody = nullptr;
  engine::NavAgent* agent = nullptr;
  engine::CapsuleCollider* capsule = nullptr;
  float _damage = 0;
};
