#pragma once
// The per-character tuning that every humanoid template carries, and the hit effect it plays
// when struck. Template data; missions may change the values after creation (see each field
// for when it is read).
//
// The hit effect is the template "Hit/" + resourceHitName, hung on the bone `pathHit` below the
// skeleton's root bone. It plays by being switched off and on again: an effect template starts
// its effect when its object is activated.

#include <string>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

class AbstractHumanoid;

class HumanoidSettings : public engine::Component {
 public:
  float attackSpeed = 1;        // [Limit: >= 0] animation speed in the attack state, every frame
  float speed = 3;              // [Units: m/s] agent speed, read once on creation
  float rotationSpeed = 5;      // [Units: 1/s] turning towards the target in the attack state
  float stopDistance = 1;       // [Units: m] agent stopping distance; sets the reach of a blow
  float centerCapsule = 1;      // [Units: m] height of the capsule's centre
  float radiusCapsule = 0.35f;  // [Units: m] [Limit: > 0] capsule and agent radius
  float heightCapsule = 1.5f;   // [Units: m] [Limit: > 0] capsule and agent height
  float baseOffset = 0;         // [Units: m] agent base offset
  float detectRadius = 3;       // [Units: m] [Limit: > 0] half side of the detection box
  std::string resourceHitName;  // below "Hit/"; empty: no hit effect
  std::string pathHit;          // below the root bone

  // Plays the hit effect.
  void Hit();
  // The effect's object, once made.
  engine::Object* hitParticle() const { return hitParticle_.get(); }

  void on_start() override;
  void on_destroy() override;

 private:
  engine::Weak<engine::Object> hitParticle_;
  engine::Weak<AbstractHumanoid> humanoid_;
};
