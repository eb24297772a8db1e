/*
 * Fills a world with the benchmark's scene and a quad batch with its HUD. build_demo_scene makes
 * one Builder and passes it to build_room and build_character, which send their meshes through
 * Builder::put, so the triangle total grows as the scene does and is copied out at the end. Room
 * pieces hang under one level object and are marked static; character parts hang under a root of
 * their own and are not. Positions, colours and angles come from constants and loop indices, so
 * each run draws the same layout. fill_demo_hud shares nothing with the scene and only appends to
 * the batch it is given.
 */
#include "bench/engine/render/demo_scene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace bench {
namespace {

using engine::Mesh;
using engine::Vec3;
using engine::Vec4;
using engine::hex_color;

// Each call makes a new material. Pieces share one only when the caller keeps the pointer and
// passes it on, as build_room does for its tiles and desks.
std::shared_ptr<engine::Material> lit(std::uint32_t hex) {
  auto m = std::make_shared<engine::Material>();
  m->set_color("_Color", hex_color(hex));
  return m;
}

// Sums the triangles of the full-detail meshes only: shadow and coarse copies are attached after
// put has counted, and sparks, the line and the HUD never pass through it.
struct Builder {
  engine::World& world;
  std::int64_t triangles = 0;

  // Returns the renderer so that the caller can still set a shadow mesh, a coarse mesh or
  // cast_shadows on it. The position is local to the parent.
  engine::MeshRenderer& put(const char* name, Mesh mesh, std::shared_ptr<engine::Material> material, Vec3 position,
                            engine::Object* parent, bool is_static = false) {
    engine::Object& o = world.create(name, parent);
    o.transform().set_local_position(position);
    // Counted before the next statement moves the mesh away.
    triangles += std::int64_t(mesh.triangle_count());
    auto& r = o.add<engine::MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::move(material));
    r.is_static = is_static;
    return r;
  }
  // Level furniture: a rounded box that throws the shadow of a plain one.
  engine::MeshRenderer& furniture(const char* name, Vec3 size, float radius, int steps,
                                  std::shared_ptr<engine::Material> material, Vec3 position, engine::Object& level) {
    engine::MeshRenderer& r = put(name, engine::make_rounded_box(size, radius, steps), std::move(material), position,
                                  &level, true);
    r.shadow_mesh = std::make_shared<Mesh>(engine::make_box(size));
    return r;
  }
};

void build_room(Builder& b, engine::Object& level) {
  // Floor tiles in two tones, walls round three sides, rows of desks and chairs.
  auto light_tile = lit(0xd6c29e), dark_tile = lit(0xc9b28a), wall = lit(0xeadfc8), trim = lit(0x6f8fa8),
       wood = lit(0xb07a4a), metal = lit(0x7b8794), board = lit(0x35594a), locker = lit(0x5b86b8);
  // 16 x 16 tiles of 2 units cover x from -16 to 16 and z from -12 to 20; with its centre at -0.05
  // a tile 0.1 thick has its top at y = 0, where everything else stands. For negative x + z the
  // remainder is -1, which still counts as true, so the chequer runs on unbroken.
  for (int x = -8; x < 8; ++x)
    for (int z = -6; z < 10; ++z)
      b.put("Tile", engine::make_box({2, 0.1f, 2}), (x + z) % 2 ? light_tile : dark_tile,
            {x * 2.0f + 1, -0.05f, z * 2.0f + 1}, &level, true)
          .cast_shadows = false;  // nothing lies below a floor

  b.put("Wall", engine::make_box({32, 3.2f, 0.3f}), wall, {0, 1.6f, 20}, &level, true);
  // Its front face lies at z = 19.775 and the wall's at 19.85, so the two never share a plane and
  // cannot flicker.
  b.put("Trim", engine::make_box({32, 0.3f, 0.35f}), trim, {0, 0.15f, 19.95f}, &level, true);
  b.furniture("Board", {8, 2, 0.12f}, 0.05f, 2, board, {0, 1.7f, 19.8f}, level);
  for (float side : {-16.0f, 16.0f}) {
    b.put("Wall", engine::make_box({0.3f, 3.2f, 32}), wall, {side, 1.6f, 4}, &level, true);
    // The offset of 0.5 points into the room from either wall: lockers centred at x = 15.5 reach
    // 15.8, just short of the wall's face at 15.85. A step of 0.9 leaves 0.1 between lockers 0.8
    // long.
    for (int i = 0; i < 8; ++i)
      b.furniture("Locker", {0.6f, 2, 0.8f}, 0.06f, 2, locker,
                  {side - glm::sign(side) * 0.5f, 1, 6.0f + float(i) * 0.9f}, level);
  }
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 5; ++column) {
      // The floor point under the desk's centre; the desk, chair and globe of one place are all
      // offset from it.
      const Vec3 p(float(column) * 4.5f - 9, 0, float(row) * 3.5f + 2);
      b.furniture("Desk", {1.6f, 0.08f, 0.8f}, 0.03f, 1, wood, p + Vec3(0, 0.75f, 0), level);
      // Legs 0.72 tall centred at 0.36 run from the floor to y = 0.72, a little into the desk top,
      // whose underside is at 0.71, so no gap shows.
      for (float dx : {-0.7f, 0.7f})
        for (float dz : {-0.3f, 0.3f})
          b.put("Leg", engine::make_cylinder(0.035f, 0.72f, 8), metal, p + Vec3(dx, 0.36f, dz), &level, true)
              .shadow_mesh = std::make_shared<Mesh>(engine::make_cylinder(0.035f, 0.72f, 4));
      b.furniture("Chair", {0.5f, 0.06f, 0.5f}, 0.02f, 1, wood, p + Vec3(0, 0.45f, -0.7f), level);
      b.furniture("Back", {0.5f, 0.45f, 0.05f}, 0.02f, 1, wood, p + Vec3(0, 0.72f, -0.95f), level);
      b.put("Globe", engine::make_sphere(0.12f, 10, 6), trim, p + Vec3(0.5f, 0.9f, 0.1f), &level, true)
          .shadow_mesh = std::make_shared<Mesh>(engine::make_sphere(0.12f, 5, 3));
    }
  auto leaves = lit(0x5d9c4c), pot = lit(0xc0603a);
  for (float x : {-13.0f, 13.0f}) {
    b.put("Pot", engine::make_cylinder(0.35f, 0.6f, 10), pot, {x, 0.3f, 17}, &level, true);
    b.put("Plant", engine::faceted(engine::make_sphere(0.7f, 9, 6)), leaves, {x, 1.2f, 17}, &level, true);
  }
}

// Colours as 0xRRGGBB. The belly colour also serves the snout and the fists.
struct Animal {
  std::uint32_t fur, belly;
};

// A muscle-bound animal: a capsule body with a lighter belly, a round head, ears, eyes and limbs.
// A part with a coarser copy of itself, for when it looks small and for the shadow map.
engine::MeshRenderer& part(Builder& b, const char* name, Mesh fine, Mesh coarse,
                          std::shared_ptr<engine::Material> material, Vec3 position, engine::Object& root,
                          Vec3 scale = Vec3(1), Vec3 euler = Vec3(0)) {
  // Put without the static flag, and parented to the root, so the part follows when the root moves
  // or turns.
  engine::MeshRenderer& r = b.put(name, std::move(fine), std::move(material), position, &root);
  r.coarse_mesh = std::make_shared<Mesh>(std::move(coarse));
  r.transform().set_local_scale(scale);
  r.transform().set_local_euler_angles(euler);
  return r;
}

// The root stands on the floor between the feet, and the parts are placed in its space with the
// face towards +z; yaw is in degrees.
engine::Object& build_character(Builder& b, Vec3 position, float yaw, Animal a, float dissolve) {
  engine::Object& root = b.world.create("Character");
  root.transform().set_position(position);
  root.transform().set_euler_angles({0, yaw, 0});
  // Made anew for every character, because the dissolve amount is stored in the material: shared
  // ones would dissolve the whole crowd together.
  auto fur = lit(a.fur), belly = lit(a.belly), eye = lit(0xffffff), pupil = lit(0x1b1b24), shorts = lit(0x3a4a8c);
  for (auto* m : {&fur, &belly, &eye, &pupil, &shorts}) {
    (*m)->set_float("_Amount", dissolve);
    (*m)->set_color("_ColorAnimate", {0.3f, 1, 0.5f, 0});
  }
  using engine::make_capsule, engine::make_cone, engine::make_cylinder, engine::make_sphere;
  // The body gets a third mesh for its shadow, with fewer rings still than the coarse one.
  part(b, "Body", make_capsule(0.33f, 1.0f, 10, 3), make_capsule(0.33f, 1.0f, 6, 2), fur, {0, 1.0f, 0}, root)
      .shadow_mesh = std::make_shared<Mesh>(make_capsule(0.33f, 1.0f, 6, 1));
  // The belly, the shorts and the snout lie within the shadow of the body and the head.
  part(b, "Belly", make_sphere(0.25f, 10, 6), make_sphere(0.25f, 5, 3), belly, {0, 0.95f, 0.15f}, root,
       {1, 1.2f, 0.6f})
      .cast_shadows = false;
  part(b, "Shorts", make_cylinder(0.34f, 0.2f, 10), make_cylinder(0.34f, 0.2f, 6), shorts, {0, 0.62f, 0}, root)
      .cast_shadows = false;
  part(b, "Head", make_sphere(0.26f, 12, 8), make_sphere(0.26f, 6, 4), fur, {0, 1.68f, 0.02f}, root);
  part(b, "Snout", make_sphere(0.12f, 8, 5), make_sphere(0.12f, 4, 2), belly, {0, 1.62f, 0.24f}, root)
      .cast_shadows = false;
  // Mirrors the paired parts: side flips both the x offset and the tilt about z, so ears and arms
  // lean outwards on either side.
  for (float side : {-1.0f, 1.0f}) {
    part(b, "Ear", make_cone(0.09f, 0.22f, 6), make_cone(0.09f, 0.22f, 3), fur, {side * 0.16f, 1.95f, 0}, root,
         Vec3(1), {0, 0, -side * 20});
    // Eyes are too small to throw a shadow worth drawing.
    part(b, "Eye", make_sphere(0.06f, 8, 5), make_sphere(0.06f, 5, 3), eye, {side * 0.1f, 1.74f, 0.22f}, root)
        .cast_shadows = false;
    // Reaches z = 0.30 where the eye ends at 0.28, so the pupil shows in front of the white.
    part(b, "Pupil", make_sphere(0.03f, 6, 4), make_sphere(0.03f, 4, 2), pupil, {side * 0.1f, 1.74f, 0.27f}, root)
        .cast_shadows = false;
    part(b, "Arm", make_capsule(0.12f, 0.7f, 8, 2), make_capsule(0.12f, 0.7f, 4, 1), fur,
         {side * 0.45f, 1.05f, 0.02f}, root, Vec3(1), {0, 0, side * 12});
    // Sits at the lower end of the tilted arm: half of 0.7 at 12 degrees goes 0.07 outwards and
    // 0.34 down from (0.45, 1.05), which gives about (0.52, 0.71). Change the arm and this must
    // follow.
    part(b, "Fist", make_sphere(0.13f, 8, 5), make_sphere(0.13f, 4, 2), belly, {side * 0.52f, 0.7f, 0.04f}, root);
    part(b, "Leg", make_capsule(0.12f, 0.6f, 8, 2), make_capsule(0.12f, 0.6f, 4, 1), fur, {side * 0.16f, 0.3f, 0},
         root);
  }
  return root;
}

// With 60 sparks a second living at most 1.2 s, about 72 are alive at once, so the cap of 120 is
// not reached.
engine::ParticleSettings sparks(Vec4 from, Vec4 to) {
  engine::ParticleSettings s;
  s.looping = true;
  s.play_on_start = true;
  s.rate = 60;
  s.lifetime = {0.6f, 1.2f};
  s.speed = {0.6f, 1.6f};
  s.size = {0.18f, 0.02f};
  s.color_start = from;
  s.color_end = to;
  s.gravity = {0, -1.5f, 0};
  s.cone_angle = 40;
  s.max_particles = 120;
  return s;
}

}  // namespace

DemoScene build_demo_scene(engine::World& world, int count) {
  Builder b{world};
  // The benchmark looks this object up by its name to batch the room, so the two must agree.
  engine::Object& level = world.create("Level");
  build_room(b, level);

  engine::Object& sun = world.create("Sun");
  sun.transform().set_euler_angles({35, 30, 0});
  sun.add<engine::Sun>();

  const Animal animals[] = {{0xe8b04a, 0xfbe6c0}, {0x9a6b4b, 0xe0c2a0}, {0xf2f2ee, 0xffd6dc},
                            {0x6c6f7a, 0xc9ccd6}, {0xd9653b, 0xf7e0cf}, {0x85b56a, 0xe8f2cf}};
  DemoScene scene;
  for (int i = 0; i < count; ++i) {
    // Rows of eight: the default 40 characters make five rows.
    const float column = float(i % 8), row = float(i / 8);
    // Small shifts by i % 3 and i % 2 break up the grid. For i = 11, column 3 and row 1 give x =
    // 7.8 - 9.1 + 0.6 = -0.7 and z = 2.9 + 0.8 + 0.5 = 4.2.
    const Vec3 p(column * 2.6f - 9.1f + (i % 3) * 0.3f, 0, row * 2.9f + 0.8f + (i % 2) * 0.5f);
    const float dissolve = i == 11 ? 0.45f : 0;  // one caught mid-spawn, to show the glowing edge
    // Yaw runs from 150 to 209 degrees, roughly facing the camera; i = 11 gives 407 % 60 = 47,
    // hence 197. The spread is computed, not random, so runs stay comparable.
    scene.characters.push_back(&build_character(b, p, 180 + float(i * 37 % 60) - 30, animals[i % 6], dissolve));
  }
  for (const auto& [p, from, to] : {std::tuple{Vec3(-4, 0.9f, 6), Vec4(1, 0.8f, 0.3f, 1), Vec4(1, 0.2f, 0, 0)},
                                   std::tuple{Vec3(3, 0.9f, 9), Vec4(0.4f, 0.8f, 1, 1), Vec4(0.2f, 0.3f, 1, 0)},
                                   std::tuple{Vec3(6, 1.2f, 3), Vec4(1, 0.5f, 0.9f, 1), Vec4(0.6f, 0.2f, 1, 0)}}) {
    engine::Object& o = world.create("Sparks");
    o.transform().set_position(p);
    o.add<engine::ParticleSystem>(sparks(from, to));
  }
  engine::Object& path = world.create("Path");
  auto& line = path.add<engine::LineRenderer>();
  line.flat = true;
  line.width = 0.25f;
  line.color_start = {1, 1, 1, 0.9f};
  line.color_end = {0.4f, 1, 0.5f, 0.2f};
  // Held 0.03 above the floor's top at y = 0, as a strip in the same plane would flicker against
  // it.
  line.set_points(std::vector<Vec3>{{-1, 0.03f, -3}, {-0.5f, 0.03f, -1}, {0.8f, 0.03f, 0.6f}, {1.5f, 0.03f, 2.2f}});

  engine::Object& eye = world.create("Main Camera");
  eye.set_tag("MainCamera");
  eye.transform().set_position({0, 6.5f, -9});
  // Tilted 28 degrees down from a height of 6.5, the view's centre meets the floor about 12.2
  // ahead, near z = 3.2, among the front rows.
  eye.transform().set_euler_angles({28, 0, 0});
  scene.camera = &eye.add<engine::Camera>();
  scene.camera->layer_cull_distances[9] = 30;
  // Copied last, once every mesh has gone through the builder.
  scene.triangles = b.triangles;
  return scene;
}

void fill_demo_hud(engine::QuadBatch& batch, const engine::GlyphAtlas& font, int width, int height) {
  // Plain rectangles sample a white spot of the font's own page, so panels and text use one
  // texture and need no switch between them.
  const auto* page = font.texture().get();
  const engine::UvRect white = font.white();
  const auto w = float(width), h = float(height);
  // Health and experience bars, the coin counter, a dialog panel and the buttons.
  batch.quad({20, 20, 320, 28}, {0, 0, 0, 0.45f}, page, white);
  // Inset by 4 pixels in its frame: 230 of the 312 inside, about 74 % full.
  batch.quad({24, 24, 230, 20}, hex_color(0xe0484f), page, white);
  batch.quad({20, 54, 320, 14}, {0, 0, 0, 0.45f}, page, white);
  batch.quad({22, 56, 120, 10}, hex_color(0x5fc4ff), page, white);
  font.draw(batch, "Уровень 7", {30, 95}, {1, 1, 1, 1}, 0.8f);
  batch.quad({w - 220, 20, 200, 44}, {0, 0, 0, 0.45f}, page, white);
  font.draw(batch, "12 450", {w - 190, 52}, hex_color(0xffd75a), 0.9f);
  batch.quad({w * 0.15f, h - 200, w * 0.7f, 160}, {0.08f, 0.1f, 0.16f, 0.8f}, page, white);
  // At 1280 x 720 the panel is 896 x 160 at (192, 520) and this clip 864 x 140 at (208, 530), so
  // long lines are cut before they reach the panel's edge.
  batch.set_scissor({w * 0.15f + 16, h - 190, w * 0.7f - 32, 140});
  font.draw(batch, "Директор:", {w * 0.15f + 30, h - 150}, hex_color(0xffd75a), 0.9f);
  font.draw(batch, "«Спасите школу — мутанты уже в коридоре…»", {w * 0.15f + 30, h - 110}, {1, 1, 1, 1}, 0.8f);
  font.draw(batch, "Principal: “Save the school — they’re in the hall…” №1", {w * 0.15f + 30, h - 74},
            {0.85f, 0.9f, 1, 1}, 0.7f);
  // Without this the buttons below would be clipped away, since they lie above the dialog's
  // rectangle.
  batch.clear_scissor();
  for (int i = 0; i < 3; ++i) {
    // Counts from the right edge leftwards: a step of 110 leaves 14 pixels between buttons 96
    // wide.
    const float x = w - 130 - float(i) * 110, y = h - 330;
    batch.quad({x, y, 96, 96}, {1, 1, 1, 0.25f}, page, white);
    batch.quad({x + 8, y + 8, 80, 80}, hex_color(i == 0 ? 0xff6a5c : i == 1 ? 0x7ad3ff : 0xb58cff, 0.8f), page, white);
  }
  // A field of small markers, so the batch carries a screen's worth of quads.
  for (int i = 0; i < 120; ++i)
    batch.quad({40 + float(i % 30) * 12, 130 + float(i / 30) * 12, 8, 8}, {1, 1, 1, 0.15f}, page, white);
}

}  // namespace bench
