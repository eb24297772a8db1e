/*
 * Works out how far a camera must draw back to show a figure's head and shoulders. MeasureFigure
 * gathers world points from meshes and bones, PullBackToFrame finds the largest retreat they need
 * from a given eye, and SwingAround yields other eyes to try. Measure first: on false, face and
 * height keep their earlier values.
 */
#include "game/characters/close_up.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"

namespace {

constexpr float kNearest = 0.3f;  // [Units: m] no point of the figure comes nearer the lens

void AddCorners(const engine::Bounds& box, std::vector<engine::Vec3>& out) {
  // The bits of i pick max or min per axis: 5 gives max x, min y, max z.
  for (int i = 0; i < 8; ++i)
    out.push_back({i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                   i & 4 ? box.max.z : box.min.z});
}

// The depth a point (in the camera's frame) needs to lie inside the picture between `bottom`
// and the top, `frame.margin` inside the sides.
float DepthToFit(engine::Vec3 at, float bottom, const ShotFrame& frame) {
  const float tanY = std::tan(glm::radians(frame.fieldOfView) / 2);
  const float tanX = tanY * frame.aspect;
  // Limits in the picture's -1 .. 1 coordinates.
  const float edge = 1 - 2 * frame.margin;
  const float low = 2 * bottom - 1;
  float depth = std::abs(at.x) / (tanX * edge);
  if (at.y > 0) depth = std::max(depth, at.y / (tanY * edge));
  // With bottom 0.25, low is -0.5; at tanY 0.5 a point 0.2 m below the axis needs depth 0.8.
  if (at.y < 0 && low < 0) depth = std::max(depth, at.y / (tanY * low));
  return std::max(depth, kNearest);
}

}  // namespace

const engine::Object* HeadBone(const engine::Object& figure) {
  const engine::Object* mutant = figure.find_descendant("head");
  return mutant ? mutant : figure.find_descendant("Head_M");
}

bool MeasureFigure(const engine::Object& figure, FramedFigure& out) {
  out.head.clear();
  out.body.clear();
  const engine::Object* head = HeadBone(figure);
  if (!head) return false;
  std::vector<engine::MeshRenderer*> pieces;
  head->get_all_in_children(pieces);
  engine::Bounds whole{engine::Vec3(INFINITY), engine::Vec3(-INFINITY)};
  for (const engine::MeshRenderer* piece : pieces) {
    if (!piece->mesh) continue;
    const engine::Bounds box = piece->mesh->bounds().transformed(piece->transform().world_matrix());
    AddCorners(box, out.head);
    whole.min = glm::min(whole.min, box.min);
    whole.max = glm::max(whole.max, box.max);
  }
  // Without a mesh the box is still inside out, so its centre must not be used.
  if (out.head.empty()) return false;
  out.face = whole.center();
  out.height = whole.max.y - figure.transform().position().y;
  // Long hair and ears may hang below the chin, behind the panel like the shoulders.
  const float chin = head->transform().position().y;
  // Copied before the erase below, which would otherwise lose these points.
  for (const engine::Vec3& p : out.head)
    if (p.y < chin) out.body.push_back(p);
  std::erase_if(out.head, [chin](const engine::Vec3& p) { return p.y < chin; });
  out.head.push_back(head->transform().position());
  for (const char* name : {"upperarm_l", "upperarm_r", "Shoulder_L", "Shoulder_R"})
    if (const engine::Object* shoulder = figure.find_descendant(name))
      out.body.push_back(shoulder->transform().position());
  return true;
}

float PullBackToFrame(const ShotPose& eye, const FramedFigure& figure, const ShotFrame& frame) {
  const engine::Quat back = glm::conjugate(eye.rotation);
  const auto local = [&](engine::Vec3 world) { return back * (world - eye.position); };
  const auto pull = [&](std::span<const engine::Vec3> points, float bottom, float most) {
    for (const engine::Vec3& p : points) {
      const engine::Vec3 at = local(p);
      // Drawing back adds to z: a point at 0.5 m needing 0.8 asks for 0.3.
      most = std::max(most, DepthToFit(at, bottom, frame) - at.z);
    }
    return most;
  };
  float most = pull(figure.head, frame.panelTop + frame.margin, 0);
  most = pull(figure.body, frame.margin, most);
  // The face also keeps a distance proportional to the figure's height; as `most` starts at 0, the
  // result is never negative.
  return std::max(most, frame.faceDistance * figure.height - local(figure.face).z);
}

ShotPose SwingAround(const ShotPose& eye, engine::Vec3 centre, float degrees) {
  const engine::Quat swing = engine::from_euler({0, degrees, 0});
  // Position and rotation turn together, so the centre keeps its place in the picture; the turn is
  // about the vertical, so eye height stays.
  return {centre + swing * (eye.position - centre), glm::normalize(swing * eye.rotation)};
}
