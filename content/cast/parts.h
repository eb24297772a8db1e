#pragma once
// The low-poly pieces the cast is built from: shared unit meshes (a box, ball, cylinder, cone
// and rounded box of size 1, stretched by their object's scale) hung on bones as child objects.
// Meshes are built once and shared by every character; materials belong to each character, so
// that an effect on one (a dissolve) leaves the others alone.

#include <memory>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace content::cast {

enum class Piece { kBox, kBall, kCylinder, kCone, kRounded, kRing };

// The shared mesh of a piece, unit sized, centred on the origin.
std::shared_ptr<const engine::Mesh> piece_mesh(Piece piece);
// Its coarser copy for where it looks small, or null for a box.
std::shared_ptr<const engine::Mesh> coarse_piece_mesh(Piece piece);

// A new lit material of `rgb` (0xRRGGBB), optionally glowing.
std::shared_ptr<engine::Material> paint(std::uint32_t rgb, std::uint32_t glow = 0);

// A piece under `bone` at `at`, stretched to `size` and turned by `euler` (degrees). [Units: m]
engine::Object& add_piece(engine::World& world, engine::Object& bone, Piece piece,
                          const std::shared_ptr<engine::Material>& material, engine::Vec3 at,
                          engine::Vec3 size, engine::Vec3 euler = engine::Vec3(0));

// The same piece twice, at `at` and mirrored across x (left and right features of a head).
void add_pair(engine::World& world, engine::Object& bone, Piece piece,
              const std::shared_ptr<engine::Material>& material, engine::Vec3 at,
              engine::Vec3 size, engine::Vec3 euler = engine::Vec3(0));

}  // namespace content::cast
