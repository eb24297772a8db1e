#pragma once
// The heroine: the one humanoid the player steers. Each physics step turns the on-screen
// joystick into running relative to the camera and the held attack button into "isAttack";
// while an attack or a spell plays she neither steers nor turns, and the ground brakes her to a
// stop. Strikes come from her clips' events (StartAttackAnimation) and hurt everything in her
// damage area. She keeps health, armour, experience and level ("level" and "exp" are stored,
// not saved), and announces every change to the displays.
//
// Needs on her object: a Body, an Animator with the heroine's controller (content), a solid
// collider; optionally an AudioSource and a PathLine with a LineRenderer below her.
// Costs per physics step: two state-name tests, a rotation and a velocity; no allocation.

#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/event.h"
#include "engine/nav/path_line.h"
#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/singleton.h"
#include "engine/ui/joystick.h"
#include "game/characters/abstract_humanoid.h"
#include "game/characters/damage_round_sphere.h"

class Player final : public AbstractHumanoid, public engine::Singleton<Player> {
 public:
  engine::Weak<engine::ui::Joystick> joystick;
  engine::Weak<engine::Object> mainCamera;  // movement is relative to its forward
  int speed = 7;                            // [Units: m/s] at full deflection
  float radius = 1;                         // [Units: m] [Limit: > 0] of the damage area
  float armor = 10;                         // [Limit: > 0] divides incoming damage
  float exp = 0;                            // towards the next level
  int gold = 0;                             // read by the shop's not-enough message only
  float minimumSpeed = 0.1f;                // [Limit: 0 to 1] deflection below which she stands
  bool isAttackPressed = false;
  bool isInputEnable = true;
  engine::Weak<engine::Object> hair, shirt, skirt;
  engine::Weak<engine::Object> rightHand;                          // the sword holder
  std::vector<engine::Weak<engine::ParticleSystem>> swordSplashs;  // by slash number
  std::vector<const engine::AudioClip*> footStepAudios, vocalCombatAudios;
  engine::Event<> OnHealthChanged, OnExperienceChanged, OnLevelChanged;

  float attackSpeed() const { return _attackSpeed; }
  // Also hands it to the animator's "AttackSpeed".
  void set_attackSpeed(float value);

  void AttackSpellStab();
  void AttackSpellJump();
  void SetExp(float value);
  // Her start, on top of the scene's base values: the stored level with the armour and damage
  // its level-ups gave (they are not stored), the stored experience; the displays are told.
  // Stores nothing.
  void TakeStoredProgress(int storedLevel, float storedExp);
  int GetNextExpForLevel() const { return 2 * level; }
  void SetMaxHealth(float value);
  void SetHealth(float value);
  void ApplayDamage(float damage) override;
  void Respawn();
  // [Units: % of maxHealth]
  void RestoreHealth(float percent);
  void SetKiss(bool kiss);
  void PushButton();
  void SetActiveWeapon(bool active);
  // Her path line follows the walk from her to `point` until DisableDrawPath.
  void DrawPathToTarget(engine::Object& point);
  void DisableDrawPath();
  bool IsDrawingPathTo(const engine::Object& point) const;
  void EnemyDie(AbstractHumanoid* enemy);

  // The clips' events.
  void StartAttackAnimation(int slashID);
  void FinishAttackAnimation();
  void PlaySoundFootStep(const engine::AnimationEvent& event);
  void PlaySoundVocalCombat();

  bool IsDeath() const { return isDeath; }
  DamageRoundSphere* DamageRound() const { return damageRound.get(); }
  engine::Animator& Animator() const { return *_animator; }

  void on_create() override;
  void on_start() override;
  void on_physics_step() override;
  void on_tick() override;

 private:
  bool CanMove();
  void LevelUp();
  bool IsSpell();
  bool IsAttack() const;
  void CalcSpeed();
  void Brake();
  void Move();
  void Rotation();
  void ListenToClips();
  void LinkToUI();
  void PlayRandom(const std::vector<const engine::AudioClip*>& clips);
  void ShowPath();

  float _attackSpeed = 1;
  engine::Vec2 _direction{0};
  float _currentSpeed = 0;
  engine::Vec3 _movement{0}, _nextPossition{0}, _rotationPos{0};
  engine::Body* _rigidBody = nullptr;
  engine::Animator* _animator = nullptr;
  engine::Weak<DamageRoundSphere> damageRound;
  engine::Weak<engine::PathLine> drawNavmesh;
  engine::Weak<engine::LineRenderer> pathRenderer;
  engine::Weak<engine::AudioSource> audioSource;
  bool isDeath = false;
  int diedListeners = 0;  // tags of the listeners added through the UI links
};
