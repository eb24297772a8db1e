#include "content/cast/parts.h"

#include <array>

#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace content::cast {

namespace {

// A piece's mesh; `coarse`: the copy drawn where it looks small on screen, and (but for a
// rounded box) into the shadow map.
engine::Mesh build(Piece piece, bool coarse) {
  using engine::Vec3;
  switch (piece) {
    case Piece::kBox: return engine::make_box(Vec3(1));
    case Piece::kBall: return coarse ? engine::make_sphere(0.5f, 6, 4) : engine::make_sphere(0.5f, 10, 7);
    case Piece::kCylinder: return engine::make_cylinder(0.5f, 1, coarse ? 6 : 10);
    case Piece::kCone: return engine::make_cone(0.5f, 1, coarse ? 5 : 8);
    case Piece::kRounded: return coarse ? engine::make_chamfered_box(Vec3(1), 0.25f) : engine::make_rounded_box(Vec3(1), 0.25f, 2);
    case Piece::kRing: return coarse ? engine::make_torus(0.5f, 0.06f, 12, 4) : engine::make_torus(0.5f, 0.06f, 24, 6);
  }
  return engine::make_box(Vec3(1));
}

// Built once and shared by every character.
std::shared_ptr<const engine::Mesh> shared_mesh(Piece piece, bool coarse) {
  static std::array<std::array<std::shared_ptr<const engine::Mesh>, 6>, 2> meshes;
  auto& mesh = meshes[coarse][static_cast<int>(piece)];
  if (!mesh) mesh = std::make_shared<const engine::Mesh>(build(piece, coarse));
  return mesh;
}

// A chamfered box lies a little further inside the rounded one than the sun's map forgives: the
// piece would shade itself less. Its shadow keeps the cut at the middle of each arc.
std::shared_ptr<const engine::Mesh> rounded_shadow_mesh() {
  static const auto mesh = std::make_shared<const engine::Mesh>(engine::make_rounded_box(engine::Vec3(1), 0.25f, 1));
  return mesh;
}

}  // namespace

std::shared_ptr<const engine::Mesh> piece_mesh(Piece piece) { return shared_mesh(piece, false); }

std::shared_ptr<const engine::Mesh> coarse_piece_mesh(Piece piece) {
  if (piece == Piece::kBox) return nullptr;  // nothing coarser than a box
  return shared_mesh(piece, true);
}

std::shared_ptr<engine::Material> paint(std::uint32_t rgb, std::uint32_t glow) {
  auto material = std::make_shared<engine::Material>();
  material->set_color("_Color", engine::hex_color(rgb));
  if (glow) material->set_color("_EmissionColor", engine::hex_color(glow));
  return material;
}

engine::Object& add_piece(engine::World& world, engine::Object& bone, Piece piece,
                          const std::shared_ptr<engine::Material>& material, engine::Vec3 at,
                          engine::Vec3 size, engine::Vec3 euler) {
  engine::Object& part = world.create("Part", &bone);
  part.transform().set_local_position(at);
  part.transform().set_local_euler_angles(euler);
  part.transform().set_local_scale(size);
  auto& renderer = part.add<engine::MeshRenderer>(piece_mesh(piece), material);
  renderer.coarse_mesh = coarse_piece_mesh(piece);
  if (piece == Piece::kRounded) renderer.shadow_mesh = rounded_shadow_mesh();
  // Small parts throw small shadows: the body's big pieces are enough for the shadow map.
  renderer.cast_shadows = size.x * size.y * size.z > 0.002f;
  return part;
}

void add_pair(engine::World& world, engine::Object& bone, Piece piece,
              const std::shared_ptr<engine::Material>& material, engine::Vec3 at,
              engine::Vec3 size, engine::Vec3 euler) {
  add_piece(world, bone, piece, material, at, size, euler);
  add_piece(world, bone, piece, material, {-at.x, at.y, at.z}, size, {euler.x, -euler.y, -euler.z});
}

}  // namespace content::cast
