#pragma once
// The follow camera, on the main camera's object. While it follows, after every tick, it keeps
// `Distance` behind the target along its own view, tilted 0 to 20 degrees down; a wall between
// them (a sphere cast on `RayTrace.CollisionMask`) pulls it in within the frame, and it eases
// back out by `LerpSpeed` of the gap per frame. Pulled closer than `MinDistance` to her head, it
// rises over her and looks down. Its yaw is whatever the missions or a drag gave
// it. For dialogs it glides to an anchor (MoveToObject), or to a close-up drawn back from a
// speaker's anchor (MoveToCloseUp), and back to the saved pose (LinkToPlayer), following again
// `durationToPlayer` seconds later.
//
// Costs per late tick: a sphere and a ray cast, one more of each while it rises; no allocation.
// During a close-up, the speaker's head bone looked up.
// A close-up, once per dialog line: the speaker's head measured, then per side tried (at most
// 12) a pass over its points, a sphere cast, two ray casts and a sphere overlap.

#include "engine/core/lifetime.h"
#include "engine/physics/layers.h"
#include "engine/routine/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/singleton.h"
#include "engine/ui/tween.h"
#include "game/characters/close_up.h"

struct TraceInfo {
  float Thickness = 0.2f;  // [Units: m] [Limit: > 0] probe radius and the gap kept from walls
  engine::LayerMask CollisionMask;  // what counts as a wall; empty: nothing does
};

class CameraPlayer final : public engine::Component, public engine::Singleton<CameraPlayer> {
 public:
  engine::Vec2 deltaNorm{0};   // [Units: degrees] a one-tick turn: x yaw, y tilt value
  float durationToPlayer = 5;  // [Units: s] the glide back after a dialog
  engine::Weak<engine::Object> Target;
  float Distance = 2;      // [Units: m] [Limit: > 0]
  float MinDistance = 1;   // [Units: m] [Limit: 0 to Distance] kept from the target's head
  float LerpSpeed = 0.1f;  // [Limit: 0 to 1] of the gap regained per late tick
  TraceInfo RayTrace;

  void SaveCameraPosition();
  void MoveToObject(engine::Object& toObject, float duration, bool inParent);
  // A glide started before the follow is back (a new dialog line) cancels the return.
  void LinkToPlayer();
  // A dialog close-up of `figure` from its camera anchor `anchor`: the camera glides to the
  // anchor drawn back along its line of sight until the figure's head and shoulders fit the
  // picture, and stays attached there. Where a wall or another body is in the way, or a body
  // hides her face, it swings
  // round her face to the nearest side with room; with none, it stops short of the wall.
  // A crouching or seated speaker is filmed from as far below her anchor as her head is below
  // a standing one's. A speaker who gets up, sits, crouches or runs elsewhere during her line is
  // framed again where she comes to rest, gliding there.
  void MoveToCloseUp(engine::Object& anchor, const engine::Object& figure, float duration);
  // Ends any glide and follows the heroine again from this tick on, from the saved pose.
  void FollowAtOnce();
  // Sweeps a sphere from `start` to `end`; on a hit `result` stands `thickness` off the wall.
  bool RayCast(engine::Vec3 start, engine::Vec3 end, engine::Vec3& result, float thickness) const;

  bool IsCameraOnPlayer() const { return isCameraOnPlayer; }
  // What it films from: the anchor of a close-up, else the object it is attached to (null while
  // free).
  const engine::Object* FilmedFrom() const;
  float Tilt() const { return -Y; }
  float CurrentDistance() const { return _distance; }

  void on_create() override;
  void on_start() override;
  void on_late_tick() override;

 private:
  void Turn();
  void KeepOffHead(engine::Vec3 head);
  void SetLayerDistances();
  ShotFrame Lens() const;
  ShotPose FrameCloseUp(const ShotPose& anchor, const engine::Object& figure) const;
  // Whether a camera at `at` would stand in a humanoid's body other than `figure`'s.
  bool InABody(engine::Vec3 at, const engine::Object& figure) const;
  // Whether another humanoid's body stands between a camera at `at` and the framed face.
  bool FaceHidden(engine::Vec3 at, const engine::Object& figure) const;
  // Frames the close-up again once the speaker's head has moved off the place it was framed
  // for and come to rest.
  void KeepFraming();

  bool isCameraOnPlayer = true;
  float X = 0, Y = 0;  // [Units: degrees] yaw, and the negated tilt in -20..0
  float _distance = 2;
  engine::Weak<engine::ui::PoseTween> tween;
  engine::RoutineHandle followAgain;  // the delayed return to the follow of LinkToPlayer
  engine::Weak<engine::Object> tmpCameraGameObject, tmpSaveCamera;
  FramedFigure framed;  // kept so that each close-up reuses its storage
  // The close-up filmed now: the anchor, the speaker, her head bone, where it was framed (in
  // the world and in the anchor's frame) and where it was the last tick.
  struct Filmed {
    engine::Weak<engine::Object> anchor;
    engine::Weak<const engine::Object> figure, head;
    engine::Vec3 framedAt{0}, framedIn{0}, lastAt{0};
  } filmed;
};
