#include "game/characters/close_up.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/mesh_renderer.h"

namespace {

constexpr float kNearest = 0.3f;  // [Units: m] no point of the figure comes nearer the lens

const engine::Object* Bone(const engine::Object& figure, std::string_view mutant,
                           std::string_view student) {
  const engine::Object* bone = figure.find_descendant(mutant);
  return bone ? bone : figure.find_descendant(student);
}

void AddCorners(const engine::Bounds& box, std::vector<engine::Vec3>& out) {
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
  const float side = 1 - 2 * frame.margin;
  const float top = 1 - 2 * frame.margin;
  const float low = 2 * bottom - 1;
  float depth = std::abs(at.x) / (tanX * side);
  if (at.y > 0) depth = std::max(depth, at.y / (tanY * top));
  if (at.y < 0 && low < 0) depth = std::max(depth, at.y / (tanY * low));
  return std::max(depth, kNearest);
}

}  // namespace

bool MeasureFigure(const engine::Object& figure, FramedFigure& out) {
  out.head.clear();
  const engine::Object* head = Bone(figure, "head", "Head_M");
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
  if (out.head.empty()) return false;
  out.face = whole.center();
  out.height = whole.max.y - figure.transform().position().y;
  const engine::Object* left = Bone(figure, "upperarm_l", "Shoulder_L");
  const engine::Object* right = Bone(figure, "upperarm_r", "Shoulder_R");
  out.hasShoulders = left && right;
  if (out.hasShoulders) out.shoulders = {left->transform().position(), right->transform().position()};
  return true;
}

float PullBackToFrame(engine::Vec3 eye, engine::Quat turn, const FramedFigure& figure,
                      const ShotFrame& frame) {
  const engine::Quat back = glm::conjugate(turn);
  const auto local = [&](engine::Vec3 world) { return back * (world - eye); };
  float pull = 0;
  // The head clears the panel; the shoulders may pass behind it.
  const float headBottom = frame.panelTop + frame.margin;
  for (const engine::Vec3& p : figure.head) {
    const engine::Vec3 at = local(p);
    pull = std::max(pull, DepthToFit(at, headBottom, frame) - at.z);
  }
  if (figure.hasShoulders)
    for (const engine::Vec3& p : figure.shoulders) {
      const engine::Vec3 at = local(p);
      pull = std::max(pull, DepthToFit(at, frame.margin, frame) - at.z);
    }
  const float faceDepth = local(figure.face).z;
  return std::max(pull, frame.faceDistance * figure.height - faceDepth);
}
