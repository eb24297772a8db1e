/*
 * Assembles hand props from painted pieces, and hit effects and the walk marker from particle
 * systems. Each builder makes a root under the given parent and returns it, and register_gear ties
 * the builders to their paths. burst() and sparkles() only fill in settings: the first for a
 * single puff that PlayOnEnable sets off, the second for a loop that starts by itself.
 */
#include "content/cast/gear.h"

#include <array>

#include "content/cast/parts.h"
#include "content/cast/play_on_enable.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

namespace content::cast {

namespace {

using engine::Vec3;
using engine::Vec4;

// Kept by hand beside register_gear: a path added to one has to be added to the other, or the
// listing and the templates part ways.
constexpr std::array<std::string_view, 6> kPaths{"Props/boxing", "Props/weird", "Props/dagger",
                                                 "Hit/Slime",    "Hit/Spark",   "Point"};

// The hand runs down -y from the root, so the fist sits below the origin and the white cuff just
// above it, at the wrist.
engine::Object& boxing(engine::World& w, engine::Object* parent) {
  engine::Object& root = w.create("boxing", parent);
  auto red = paint(0xc8202a);
  add_piece(w, root, Piece::kRounded, red, {0, -0.08f, 0.02f}, {0.16f, 0.18f, 0.17f});
  add_piece(w, root, Piece::kBall, red, {0.07f, -0.06f, 0.07f}, {0.07f, 0.09f, 0.08f});
  add_piece(w, root, Piece::kCylinder, paint(0xf2f2f2), {0, 0.03f, 0}, {0.13f, 0.07f, 0.13f});
  return root;
}

engine::Object& weird(engine::World& w, engine::Object* parent) {
  engine::Object& root = w.create("weird", parent);
  add_piece(w, root, Piece::kCylinder, paint(0x8fe35a, 0x4cff3a), {0, 0.0f, 0}, {0.06f, 0.18f, 0.06f});
  add_piece(w, root, Piece::kCylinder, paint(0xd8d8e0), {0, 0.11f, 0}, {0.02f, 0.05f, 0.02f});
  // Turned over so that the needle points down. It spans y -0.19 to -0.09 and so begins exactly
  // where the 0.18 m barrel, centred on the root, ends.
  add_piece(w, root, Piece::kCone, paint(0xd8d8e0), {0, -0.14f, 0}, {0.012f, 0.1f, 0.012f}, {180, 0, 0});
  add_piece(w, root, Piece::kBox, paint(0x404048), {0, 0.09f, 0}, {0.1f, 0.012f, 0.02f});
  return root;
}

engine::Object& dagger(engine::World& w, engine::Object* parent) {
  engine::Object& root = w.create("dagger", parent);
  auto steel = paint(0xdfe6ee, 0x202830);
  // The blade spans y 0.07 to 0.37 and the tip 0.37 to 0.45, so moving or stretching one means
  // moving the other. The root itself lies inside the grip, where the hand closes.
  add_piece(w, root, Piece::kBox, steel, {0, 0.22f, 0}, {0.05f, 0.3f, 0.012f});
  add_piece(w, root, Piece::kCone, steel, {0, 0.41f, 0}, {0.05f, 0.08f, 0.012f});
  add_piece(w, root, Piece::kBox, paint(0xd0a030), {0, 0.06f, 0}, {0.14f, 0.025f, 0.03f});
  add_piece(w, root, Piece::kCylinder, paint(0x3a2218), {0, -0.02f, 0}, {0.035f, 0.14f, 0.035f});
  return root;
}

// `gravity` is given as a positive pull and negated below: slime at 9 drops fast, sparks at 2 hang
// in the air.
engine::ParticleSettings burst(Vec4 start, Vec4 end, float gravity) {
  engine::ParticleSettings s;
  s.duration = 0.4f;
  s.bursts = {{0, 18}};
  s.lifetime = {0.25f, 0.5f};
  s.speed = {1.5f, 3.5f};
  s.size = {0.12f, 0.02f};
  s.color_start = start;
  s.color_end = end;
  s.gravity = {0, -gravity, 0};
  s.cone_angle = 180;
  // Room for one burst of 18 and a little over; raise it along with the burst.
  s.max_particles = 24;
  return s;
}

engine::Object& hit(engine::World& w, engine::Object* parent, const char* name, Vec4 start, Vec4 end, float gravity) {
  engine::Object& root = w.create(name, parent);
  root.add<engine::ParticleSystem>(burst(start, end, gravity));
  // Needs the particle system on the same object, since it looks it up there when the object is
  // enabled.
  root.add<PlayOnEnable>();
  return root;
}

engine::ParticleSettings sparkles(float radius, float rate, Vec4 colour) {
  engine::ParticleSettings s;
  s.looping = true;
  s.play_on_start = true;
  s.duration = 2;
  s.rate = rate;
  s.lifetime = {0.8f, 1.4f};
  s.speed = {0.4f, 1.0f};
  s.size = {0.1f, 0.02f};
  s.color_start = colour;
  // Fades to the same colour at zero alpha, so sparkles vanish without a change of hue.
  s.color_end = {colour.x, colour.y, colour.z, 0};
  s.cone_angle = 8;
  s.radius = radius;
  // At 25 a second and at most 1.4 s of life about 35 are alive at once, well below the cap; a
  // much higher rate would run into it.
  s.max_particles = 60;
  return s;
}

engine::Object& point(engine::World& w, engine::Object* parent) {
  engine::Object& root = w.create("Point", parent);
  root.set_layer(engine::kLayerTrigger);
  // Centred half a metre up, the sphere is about 0.87 m wide from the middle at floor level, close
  // to the 0.9 m of the ring drawn below.
  root.add<engine::SphereCollider>(1.0f, Vec3(0, 0.5f, 0)).set_trigger(true);
  root.add<engine::ParticleSystem>(sparkles(0.8f, 25, {1.0f, 0.85f, 0.3f, 1}));
  engine::Object& ring = w.create("Ring", &root);
  ring.transform().set_local_position({0, 0.05f, 0});
  auto glow = std::make_shared<engine::Material>(engine::Shading::kUnlit, engine::BlendMode::kAdditive);
  glow->set_color("_Color", {1.0f, 0.55f, 0.1f, 1});
  // The ring mesh has a radius of 0.5, so 1.8 gives 0.9 m. Height stays at 1 to keep the tube from
  // swelling upwards.
  ring.transform().set_local_scale({1.8f, 1.0f, 1.8f});
  ring.add<engine::MeshRenderer>(piece_mesh(Piece::kRing), glow).cast_shadows = false;
  engine::Object& column = w.create("Glow", &ring);
  column.add<engine::ParticleSystem>(sparkles(0.15f, 10, {1.0f, 0.95f, 0.7f, 1}));
  return root;
}

}  // namespace

void register_gear(engine::Templates& t) {
  t.add("Props/boxing", boxing);
  t.add("Props/weird", weird);
  t.add("Props/dagger", dagger);
  // The last part of the path has to match kMutantHit, and that of the next one kStudentHit,
  // because the settings name their effect by those constants.
  t.add("Hit/Slime", [](engine::World& w, engine::Object* p) -> engine::Object& {
    return hit(w, p, "Slime", {0.55f, 1.0f, 0.25f, 1}, {0.2f, 0.6f, 0.1f, 0}, 9);
  });
  t.add("Hit/Spark", [](engine::World& w, engine::Object* p) -> engine::Object& {
    return hit(w, p, "Spark", {1.0f, 0.95f, 0.6f, 1}, {1.0f, 0.4f, 0.1f, 0}, 2);
  });
  t.add("Point", point);
}

std::span<const std::string_view> gear_paths() { return kPaths; }

}  // namespace content::cast
