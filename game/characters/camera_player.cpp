#include "game/characters/camera_player.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/flow/actions.h"

namespace {
constexpr float kMaxTilt = 20;           // [Units: degrees] downwards
constexpr float kFirstTilt = -10;        // [Units: degrees] the first tick tilts this much
constexpr float kEnemyDistance = 30;     // [Units: m] enemies farther are not drawn
constexpr float kObjectsDistance = 35;   // [Units: m] props farther are not drawn
constexpr float kTweenEpsilon = 0.001f;  // [Units: s] so a glide of 0 still runs
}  // namespace

void CameraPlayer::on_create() {
  claim_instance(*this);
  // It films speakers from their anchors; a body that goes must not take the camera along.
  object().set_outlives_parent(true);
}

void CameraPlayer::on_start() {
  tmpCameraGameObject = &world().create("tmpCameraGameObject");
  tmpSaveCamera = &world().create("tmpSaveCamera");
  auto& glide = object().add<engine::ui::PoseTween>();
  glide.set_enabled(false);
  tween = &glide;
  _distance = Distance;
  // The target's quaternion y, as the scene has always read it: a tiny nudge of the yaw.
  const float yawNudge = Target ? Target->transform().rotation().y : 0;
  deltaNorm = {yawNudge, kFirstTilt};
  SetLayerDistances();
}

void CameraPlayer::SetLayerDistances() {
  engine::Camera* camera = object().get<engine::Camera>();
  if (!camera) return;
  camera->layer_cull_distances.fill(0);
  camera->layer_cull_distances[engine::kLayerEnemy] = kEnemyDistance;
  camera->layer_cull_distances[engine::kLayerObjects] = kObjectsDistance;
}

void CameraPlayer::Turn() {
  X = transform().local_euler_angles().y + deltaNorm.x;
  Y = std::clamp(Y + deltaNorm.y, -kMaxTilt, 0.0f);
  transform().set_local_euler_angles({-Y, X, 0});
  deltaNorm = {0, 0};
}

void CameraPlayer::on_late_tick() {
  const engine::Object* target = Target.get();
  if (!isCameraOnPlayer || !target) return;
  Turn();
  const engine::Vec3 p = target->transform().position();
  const engine::Vec3 f = transform().forward();
  const engine::Vec3 wanted = p - f * Distance;
  engine::Vec3 result = wanted;
  RayCast(p, wanted, result, RayTrace.Thickness);
  const float e = glm::distance(p, result);
  if (e <= _distance) {
    transform().set_position(result);
    _distance = e;
    return;
  }
  _distance += (e - _distance) * std::clamp(LerpSpeed, 0.0f, 1.0f);
  transform().set_position(p - f * _distance);
}

bool CameraPlayer::RayCast(engine::Vec3 start, engine::Vec3 end, engine::Vec3& result,
                           float thickness) const {
  result = end;
  const engine::PhysicsWorld* physics = world().system<engine::PhysicsWorld>();
  const float length = glm::distance(start, end);
  if (!physics || RayTrace.CollisionMask.empty() || length <= 0) return false;
  engine::CastHit hit;
  if (!physics->sphere_cast(start, thickness, (end - start) / length, length,
                            RayTrace.CollisionMask, &hit))
    return false;
  result = hit.point + hit.normal * thickness;
  return true;
}

void CameraPlayer::SaveCameraPosition() {
  if (engine::Object* save = tmpSaveCamera.get())
    save->transform().set_pose(transform().position(), transform().rotation());
}

void CameraPlayer::MoveToObject(engine::Object& toObject, float duration, bool inParent) {
  isCameraOnPlayer = false;
  object().set_parent(inParent ? &toObject : nullptr, true);
  engine::Object* start = tmpCameraGameObject.get();
  engine::ui::PoseTween* glide = tween.get();
  if (!start || !glide) return;
  start->transform().set_pose(transform().position(), transform().rotation());
  glide->reset();
  glide->duration = duration + kTweenEpsilon;
  glide->from = start;
  glide->to = &toObject;
  glide->play_forward();
}

void CameraPlayer::FollowAtOnce() {
  if (engine::ui::PoseTween* glide = tween.get()) glide->reset();
  object().set_parent(nullptr, true);
  if (const engine::Object* save = tmpSaveCamera.get())
    transform().set_pose(save->transform().position(), save->transform().rotation());
  isCameraOnPlayer = true;
}

void CameraPlayer::LinkToPlayer() {
  if (engine::Object* save = tmpSaveCamera.get()) MoveToObject(*save, durationToPlayer, false);
  start_routine(Actions::DelayCall([this] { isCameraOnPlayer = true; }, durationToPlayer),
                "follow again");
}
