#pragma once
// A behaviour state of a non-player humanoid: Start runs when it becomes current, Update every
// frame while it is. States are plain objects made once by their humanoid and bound to it; they
// reach the humanoid's own components, which live exactly as long as it does.

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/animator_parameters.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

class BaseHumanoid;

// The animator parameters the states set, by id.
namespace humanoid_param {
inline constexpr int Speed = engine::parameter_id("Speed");
inline constexpr int Attack = engine::parameter_id("Attack");
inline constexpr int TypeAttack = engine::parameter_id("TypeAttack");
inline constexpr int TypeIdle = engine::parameter_id("TypeIdle");
inline constexpr int Idle = engine::parameter_id("Idle");
inline constexpr int TypeMove = engine::parameter_id("TypeMove");
inline constexpr int Die = engine::parameter_id("Die");
inline constexpr int Fear = engine::parameter_id("Fear");
inline constexpr int TypeEmo = engine::parameter_id("TypeEmo");
inline constexpr int IsKiss = engine::parameter_id("IsKiss");
inline constexpr int Kiss = engine::parameter_id("Kiss");
inline constexpr int Sit = engine::parameter_id("Sit");
inline constexpr int TypeSit = engine::parameter_id("TypeSit");
inline constexpr int IsTalk = engine::parameter_id("IsTalk");
inline constexpr int IsAggressive = engine::parameter_id("IsAggressive");
inline constexpr int TypeTalk = engine::parameter_id("TypeTalk");
}  // namespace humanoid_param

class BaseState {
 public:
  explicit BaseState(BaseHumanoid& humanoid);
  virtual ~BaseState() = default;
  BaseState(const BaseState&) = delete;
  BaseState& operator=(const BaseState&) = delete;

  virtual void Update() = 0;
  virtual void Start() = 0;
  // The type name, for inspection.
  virtual std::string_view Name() const = 0;

 protected:
  BaseHumanoid& context;
  engine::Object& gameObject;
  engine::Transform& transform;
  engine::Animator& animator;
  engine::NavAgent& nav;
  engine::CapsuleCollider& capsule;
  engine::Body& rigidbody;
};
