#include "game/characters/camera_player.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/characters/base_humanoid.h"
#include "game/flow/actions.h"

namespace {
constexpr float kMaxTilt = 20;                   // [Units: degrees] downwards
constexpr float kFirstTilt = -10;                // [Units: degrees] the first tick tilts this much
constexpr float kEnemyDistance = 30;             // [Units: m] enemies farther are not drawn
constexpr float kObjectsDistance = 35;           // [Units: m] props farther are not drawn
constexpr float kTweenEpsilon = 0.001f;          // [Units: s] so a glide of 0 still runs
constexpr float kSlideThinner = 0.9f;            // of the probe's radius while rising
constexpr float kMaxLookDown = 80;               // [Units: degrees] steeper views lose the yaw
constexpr const char* kCloseUpName = "CloseUp";  // the pose below an anchor a close-up films from
constexpr float kReframeAfter = 0.25f;  // [Units: m] of the head's move off the framed place
constexpr float kHeadAtRest = 0.005f;   // [Units: m] of its move in one tick
constexpr float kReframeGlide = 0.5f;   // [Units: s]
// [Units: degrees] Swings round a speaker's face tried in turn when her anchor's line is walled.
constexpr float kSwings[] = {0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180};
// What a close-up must not stand in: every humanoid's body.
constexpr engine::LayerMask kBodies = engine::LayerMask::layer(engine::kLayerPlayer)
                                          .with(engine::kLayerEnemy)
                                          .with(engine::kLayerAlly)
                                          .with(engine::kLayerNeutral);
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
  KeepFraming();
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
  } else {
    _distance += (e - _distance) * std::clamp(LerpSpeed, 0.0f, 1.0f);
    transform().set_position(p - f * _distance);
  }
  KeepOffHead(p);
}

// Pulled in closer than MinDistance (her back to a wall), the camera rises until it is that far
// from her head, as far as the ceiling lets it, and looks down at her with its yaw unchanged.
void CameraPlayer::KeepOffHead(engine::Vec3 head) {
  const engine::Vec3 eye = transform().position();
  const engine::Vec3 off = eye - head;
  const float d2 = glm::dot(off, off);
  if (d2 >= MinDistance * MinDistance) return;
  const float rise = -off.y + std::sqrt(off.y * off.y + MinDistance * MinDistance - d2);
  engine::Vec3 raised = eye;
  // A touch thinner than the gap it keeps: it slides up the wall it stands off.
  RayCast(eye, eye + engine::kUp * rise, raised, RayTrace.Thickness * kSlideThinner);
  transform().set_position(raised);
  const engine::Vec3 to = head - raised;
  const engine::Vec3 ahead =
      glm::normalize(engine::Vec3(transform().forward().x, 0, transform().forward().z));
  const float down = glm::degrees(std::atan2(-to.y, std::max(glm::dot(to, ahead), 1e-3f)));
  transform().set_local_euler_angles({std::clamp(down, -Y, kMaxLookDown), X, 0});
}

bool CameraPlayer::RayCast(engine::Vec3 start, engine::Vec3 end, engine::Vec3& result,
                           float thickness) const {
  result = end;
  const engine::PhysicsWorld* physics = world().system<engine::PhysicsWorld>();
  const float length = glm::distance(start, end);
  if (!physics || RayTrace.CollisionMask.empty() || length <= 0) return false;
  const engine::Vec3 way = (end - start) / length;
  engine::CastHit hit;
  bool met = physics->sphere_cast(start, thickness, way, length, RayTrace.CollisionMask, &hit);
  if (met) result = hit.point + hit.normal * thickness;
  // A sphere that starts touching a wall passes through it; the ray from its centre does not.
  if (physics->ray_cast(start, way, length, RayTrace.CollisionMask, &hit)) {
    const engine::Vec3 off = hit.point + hit.normal * thickness;
    if (!met || glm::distance(start, off) < glm::distance(start, result)) result = off;
    met = true;
  }
  return met;
}

void CameraPlayer::SaveCameraPosition() {
  if (engine::Object* save = tmpSaveCamera.get())
    save->transform().set_pose(transform().position(), transform().rotation());
}

void CameraPlayer::MoveToObject(engine::Object& toObject, float duration, bool inParent) {
  followAgain.stop();
  filmed = {};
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

void CameraPlayer::MoveToCloseUp(engine::Object& anchor, const engine::Object& figure,
                                 float duration) {
  engine::Object* shot = anchor.find(kCloseUpName);
  if (!shot) shot = &world().create(kCloseUpName, &anchor);
  ShotPose from{anchor.transform().position(), anchor.transform().rotation()};
  // Anchors stand at a standing head's height: filmed from there, a low head needs a wide shot.
  const BaseHumanoid* speaker = figure.get<BaseHumanoid>();
  const float lower = speaker ? speaker->HeadBelowAnchors() : 0;
  from.position.y -= lower;
  ShotPose pose = from;
  if (MeasureFigure(figure, framed)) {
    // Her face kept as far as a standing one's.
    framed.height += lower;
    pose = FrameCloseUp(from, figure);
  }
  // Off the shot first, so that a shot framed again is glided to, not cut to.
  object().set_parent(nullptr, true);
  shot->transform().set_pose(pose.position, pose.rotation);
  MoveToObject(*shot, duration, true);
  if (const engine::Object* head = HeadBone(figure)) {
    const engine::Vec3 at = head->transform().position();
    filmed = {&anchor, &figure, head, at, anchor.transform().inverse_transform_point(at), at};
  }
}

void CameraPlayer::KeepFraming() {
  engine::Object* anchor = filmed.anchor.get();
  const engine::Object* figure = filmed.figure.get();
  const engine::Object* head = filmed.head.get();
  if (!anchor || !figure || !head || isCameraOnPlayer) return;
  const engine::Vec3 at = head->transform().position();
  const bool resting = glm::distance(at, filmed.lastAt) < kHeadAtRest;
  filmed.lastAt = at;
  // Getting up or running to a mark takes a while: framed on the way, she would stand half out
  // of the picture, or beyond a wall.
  // Seen from her anchor as well: standing up from a seat above the floor moves the head less.
  const float moved =
      std::max(glm::distance(at, filmed.framedAt),
               glm::distance(anchor->transform().inverse_transform_point(at), filmed.framedIn));
  if (resting && moved > kReframeAfter) MoveToCloseUp(*anchor, *figure, kReframeGlide);
}

// The anchor's own line of sight when it has room for the frame; else the smallest swing round
// the face that has (a speaker with her face to a wall); else the one with the most room,
// stopped short of its wall. A side from which another body hides her face is never taken.
ShotPose CameraPlayer::FrameCloseUp(const ShotPose& anchor, const engine::Object& figure) const {
  ShotPose roomiest = anchor;
  float room = -1;
  for (const float swing : kSwings) {
    ShotPose eye = SwingAround(anchor, framed.face, swing);
    const engine::Vec3 f = eye.rotation * engine::kForward;
    const float back = PullBackToFrame(eye, framed, Lens());
    // Swept from abreast of the face, so that a pose beyond a wall comes back before it.
    const float abreast = std::max(glm::dot(framed.face - eye.position, f), 0.0f);
    const bool walled = RayCast(eye.position + f * abreast, eye.position - f * back, eye.position,
                                RayTrace.Thickness);
    if (InABody(eye.position, figure) || FaceHidden(eye.position, figure)) continue;
    if (!walled) return eye;
    const float away = glm::distance(eye.position, framed.face);
    if (away > room) {
      roomiest = eye;
      room = away;
    }
  }
  return roomiest;
}

bool CameraPlayer::InABody(engine::Vec3 at, const engine::Object& figure) const {
  const engine::PhysicsWorld* physics = world().system<engine::PhysicsWorld>();
  if (!physics) return false;
  std::array<engine::Collider*, 4> around{};
  const int count = physics->overlap_sphere(at, RayTrace.Thickness, kBodies, around);
  return std::any_of(around.begin(), around.begin() + count, [&](const engine::Collider* c) {
    return &c->object() != &figure && !c->object().is_below(figure);
  });
}

bool CameraPlayer::FaceHidden(engine::Vec3 at, const engine::Object& figure) const {
  const engine::PhysicsWorld* physics = world().system<engine::PhysicsWorld>();
  const engine::Vec3 to = framed.face - at;
  const float length = glm::length(to);
  engine::CastHit hit;
  if (!physics || length <= 0 || !physics->ray_cast(at, to / length, length, kBodies, &hit))
    return false;
  const engine::Object& by = hit.collider->object();
  return &by != &figure && !by.is_below(figure);
}

ShotFrame CameraPlayer::Lens() const {
  ShotFrame frame;
  if (const engine::Camera* camera = object().get<engine::Camera>())
    frame.fieldOfView = camera->field_of_view;
  return frame;
}

const engine::Object* CameraPlayer::FilmedFrom() const {
  const engine::Object* on = object().parent();
  if (on && on->name() == kCloseUpName && on->parent()) return on->parent();
  return on;
}

void CameraPlayer::FollowAtOnce() {
  followAgain.stop();
  filmed = {};
  if (engine::ui::PoseTween* glide = tween.get()) glide->reset();
  object().set_parent(nullptr, true);
  if (const engine::Object* save = tmpSaveCamera.get())
    transform().set_pose(save->transform().position(), save->transform().rotation());
  isCameraOnPlayer = true;
}

void CameraPlayer::LinkToPlayer() {
  if (engine::Object* save = tmpSaveCamera.get()) MoveToObject(*save, durationToPlayer, false);
  followAgain = start_routine(
      Actions::DelayCall([this] { isCameraOnPlayer = true; }, durationToPlayer), "follow again");
}
