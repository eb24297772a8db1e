// The swords the shop sells, in the frame of the heroine's own blade: grip at the origin, blade
// along +z, its flat facing x. Each sword is one painted mesh; the bright ones glow a little.
#include <glm/gtc/matrix_transform.hpp>

#include "content/icons/canvas.h"
#include "content/shop_items/shop_items.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace content::shop_items {
namespace {

using engine::Mat4;
using engine::Mesh;
using engine::Vec3;

enum class Guard { kBar, kDisc, kRing, kWings };

struct SwordLook {
  std::string_view name;
  float length, width;  // [Units: m] of the blade, tip included
  std::uint32_t blade, edge, guard, grip, pommel;
  Guard guard_shape;
  std::uint32_t glow = 0;  // 0xRRGGBB added light; 0: none
  int stripes = 0;         // bands of `edge` across the blade
};

constexpr SwordLook kSwords[] = {
    {"School Sword", 0.62f, 0.05f, 0xdfe8f2, 0xdfe8f2, 0xf2c14e, 0x5a3a6e, 0xf2c14e, Guard::kBar},
    {"Sakura Katana", 0.7f, 0.04f, 0xfbe4ec, 0xff8fb4, 0xe8557f, 0xf6f0f0, 0xe8557f, Guard::kDisc},
    {"Moonlight Saber", 0.66f, 0.055f, 0xc4e8ff, 0xffffff, 0xd0d8e8, 0x2a3470, 0x9fd0ff, Guard::kRing,
     0x1a3a66},
    {"Candy Cleaver", 0.55f, 0.12f, 0xffffff, 0xff6f9c, 0x7fe0c0, 0xff6f9c, 0x7fe0c0, Guard::kBar, 0,
     5},
    {"Starfall Blade", 0.72f, 0.06f, 0xffe27a, 0xfff6cc, 0x8a5cf0, 0x4a2a8a, 0xffd040, Guard::kWings,
     0x3a2a00},
};

Mat4 At(Vec3 p, Vec3 s = Vec3(1)) { return glm::scale(glm::translate(Mat4(1), p), s); }
Mat4 AlongZ() { return glm::rotate(Mat4(1), glm::radians(90.0f), {1, 0, 0}); }

Mesh Painted(Mesh m, std::uint32_t colour) {
  engine::paint(m, engine::hex_color(colour));
  return m;
}

// The blade from the guard to a pointed tip, with an edge line or bands across it.
void AddBlade(Mesh& m, const SwordLook& s) {
  // A broad blade ends in a short bevel rather than a spike.
  const float tip = s.width * (s.width > 0.08f ? 0.5f : 1.2f), body = s.length - tip, start = 0.05f;
  engine::append(m, Painted(engine::make_box({0.02f, s.width, body}), s.blade),
                 At({0, 0, start + body / 2}));
  engine::append(m, Painted(engine::make_cone(s.width / 2, tip, 4), s.blade),
                 At({0, 0, start + body + tip / 2}) * AlongZ() * At({}, {0.02f / s.width, 1, 1}));
  if (s.stripes == 0) {
    engine::append(m, Painted(engine::make_box({0.024f, s.width * 0.18f, body * 0.9f}), s.edge),
                   At({0, s.width * 0.3f, start + body * 0.5f}));
    return;
  }
  const float band = body / (2 * s.stripes);
  for (int i = 0; i < s.stripes; ++i)
    engine::append(m, Painted(engine::make_box({0.024f, s.width, band}), s.edge),
                   At({0, 0, start + band * (2 * i + 1.5f)}));
}

void AddGuard(Mesh& m, const SwordLook& s) {
  const float z = 0.04f;
  switch (s.guard_shape) {
    case Guard::kBar:
      engine::append(m, Painted(engine::make_box({0.04f, s.width + 0.09f, 0.03f}), s.guard),
                     At({0, 0, z}));
      break;
    case Guard::kDisc:
      engine::append(m, Painted(engine::make_cylinder(0.05f, 0.015f, 10), s.guard),
                     At({0, 0, z}) * AlongZ());
      break;
    case Guard::kRing:
      engine::append(m, Painted(engine::make_torus(0.045f, 0.012f, 12, 6), s.guard),
                     At({0, 0, z}) * AlongZ());
      break;
    case Guard::kWings:
      for (float side : {-1.0f, 1.0f})
        engine::append(m, Painted(engine::make_cone(0.03f, 0.11f, 5), s.guard),
                       At({0, side * 0.06f, z + 0.02f}) *
                           glm::rotate(Mat4(1), glm::radians(90 - side * 60.0f), {1, 0, 0}));
      break;
  }
}

Mesh SwordMesh(const SwordLook& s) {
  Mesh m;
  AddBlade(m, s);
  AddGuard(m, s);
  engine::append(m, Painted(engine::make_cylinder(0.017f, 0.11f, 6), s.grip), At({0, 0, -0.02f}) * AlongZ());
  engine::append(m, Painted(engine::make_sphere(s.guard_shape == Guard::kWings ? 0.035f : 0.025f, 6, 4),
                            s.pommel),
                 At({0, 0, -0.08f}));
  Mesh out = engine::faceted(m);
  out.changed();
  return out;
}

// A bar from `a` to `b`, `width` pixels across, as two triangles.
void Bar(icons::Canvas& c, engine::Vec2 a, engine::Vec2 b, float width, std::uint32_t colour) {
  const engine::Vec2 d = glm::normalize(b - a);
  const engine::Vec2 side = engine::Vec2(-d.y, d.x) * (width / 2);
  c.triangle(a - side, a + side, b + side, colour);
  c.triangle(a - side, b + side, b - side, colour);
}

}  // namespace

engine::Image sword_icon(std::string_view name) {
  engine::Image image(kIconSize, kIconSize);
  icons::Canvas c(image);
  const SwordLook* s = &kSwords[0];
  for (const SwordLook& look : kSwords)
    if (look.name == name) s = &look;
  // Hilt at the lower left, tip at the upper right; the blade as wide as the model's, to scale.
  const engine::Vec2 dir = glm::normalize(engine::Vec2(1, -1));
  const engine::Vec2 guard{32, 64};
  const float scale = 88 / (s->length + 0.14f);  // [Units: px per m]
  const float width = std::max(6.0f, s->width * scale);
  const engine::Vec2 tip = guard + dir * (s->length * scale * 0.92f);
  Bar(c, guard, tip - dir * (width * 0.6f), width, s->blade);
  c.triangle(tip - dir * (width * 0.6f) + engine::Vec2(-dir.y, dir.x) * (width / 2),
             tip - dir * (width * 0.6f) - engine::Vec2(-dir.y, dir.x) * (width / 2), tip, s->blade);
  Bar(c, guard + dir * 4.0f, tip - dir * (width * 1.2f), std::max(2.0f, width * 0.22f), s->edge);
  Bar(c, guard - dir * 16.0f, guard, 7, s->grip);
  const engine::Vec2 across{-dir.y, dir.x};
  if (s->guard_shape == Guard::kDisc || s->guard_shape == Guard::kRing) {
    c.ellipse(guard.x, guard.y, 9, 9, s->guard);
    if (s->guard_shape == Guard::kRing) c.ellipse(guard.x, guard.y, 5, 5, s->grip);
  } else {
    const float reach = s->guard_shape == Guard::kWings ? 20 : 14;
    Bar(c, guard - across * reach, guard + across * reach, 7, s->guard);
  }
  const engine::Vec2 pommel = guard - dir * 18.0f;
  c.ellipse(pommel.x, pommel.y, 5, 5, s->pommel);
  return image;
}

void register_swords(engine::Templates& templates) {
  for (const SwordLook& s : kSwords) {
    auto mesh = std::make_shared<const Mesh>(SwordMesh(s));
    templates.add(sword_path(s.name), [mesh, &s](engine::World& world, engine::Object* parent) -> engine::Object& {
      engine::Object& sword = world.create(std::string(s.name), parent);
      auto material = std::make_shared<engine::Material>();
      if (s.glow) material->set_color("_EmissionColor", engine::hex_color(s.glow));
      sword.add<engine::MeshRenderer>(mesh, material);
      return sword;
    });
  }
}

}  // namespace content::shop_items
