/*
 * Paints the speakers' portraits and offers them as images, shared textures and scene templates.
 * draw_portrait picks a look by name and hands it to student_face or animal_face, which stack
 * simple shapes from back to front, so the order of their calls decides what covers what. portrait
 * keeps each finished texture, and the templates ask it for theirs when an icon is built, not when
 * they are registered.
 */
#include "content/icons/icons.h"

#include <array>
#include <map>
#include <string>

#include "content/cast/animals.h"
#include "content/cast/student.h"
#include "content/icons/canvas.h"
#include "engine/core/data_error.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace content::icons {

namespace {

using cast::Hair;
using cast::StudentLook;

constexpr std::array<std::string_view, 14> kNames{"Fuyuka", "Eri",  "Dog",    "Wakana", "Cat",
                                                  "Emiru",  "Goro", "Yua",    "Rinka",  "Pig",
                                                  "Ine",    "Nozomi", "Daigo", "Jinpei"};

// The heroine's colours for her portrait: cherry hair in a ponytail, a navy sailor uniform.
constexpr StudentLook kRinka{"Rinka", Hair::kPonytail, 0xc2304a, 0xf8dcc8, 0x8a2a3a,
                             cast::Uniform::kSailor, 0x23305a, 0xe03040, true, 1, 1, false};

constexpr float kC = kPortraitSize / 2.0f;

// Two discs, the second 5 pixels smaller in radius, leave a coloured ring around the portrait.
void background(Canvas& c, std::uint32_t rim, std::uint32_t fill) {
  c.ellipse(kC, kC, 63, 63, rim);
  c.ellipse(kC, kC, 58, 58, fill);
}

void student_face(Canvas& c, const StudentLook& s) {
  background(c, s.cloth, 0xf3ead8);
  // Painted before the face, so only what reaches past it shows: 40 against the face's 32 leaves 8
  // pixels of hair at each side.
  if (s.hair == Hair::kLong || s.hair == Hair::kBob) c.ellipse(kC, 66, 40, 46, s.hair_colour);
  // The angle takes its sign from the side, so the tails mirror each other: -44 gives 13.2 degrees
  // and 44 gives -13.2.
  if (s.hair == Hair::kTwinTails)
    for (float x : {-44.f, 44.f}) c.ellipse(kC + x, 80, 12, 30, s.hair_colour, x * -0.3f);
  if (s.hair == Hair::kPonytail) c.ellipse(kC + 38, 70, 10, 28, s.hair_colour, -20);
  c.ellipse(kC, 124, 44, 26, s.cloth);
  c.ellipse(kC, 106, 9, 10, s.skin);
  c.ellipse(kC, 66, 32, 36, s.skin);
  c.ellipse(kC, 44, 36, 24, s.hair_colour);
  c.triangle({kC - 30, 44}, {kC + 8, 44}, {kC - 26, 64}, s.hair_colour);
  c.triangle({kC + 30, 44}, {kC - 4, 44}, {kC + 26, 60}, s.hair_colour);
  if (s.hair == Hair::kBun) c.ellipse(kC, 20, 14, 12, s.hair_colour);
  // The bases step by 14 but the tips by 15, so the spikes lean more to the right along the row:
  // the first tip lies 4 pixels from its base's left corner, the last 8.
  if (s.hair == Hair::kSpiky)
    for (int i = 0; i < 5; ++i) c.triangle({kC - 34 + i * 14.f, 34}, {kC - 22 + i * 14.f, 34}, {kC - 30 + i * 15.f, 10}, s.hair_colour);
  for (float x : {-13.f, 13.f}) {
    c.ellipse(kC + x, 72, 6, 8, s.eyes);
    c.ellipse(kC + x - 2, 69, 2, 2, 0xffffff);
    c.ellipse(kC + x * 1.6f, 82, 5, 2.5f, 0xf2a0a0);
    // A dark disc with a skin-coloured one 2 pixels smaller on it makes the frame. Both cover the
    // eye painted above, so it is painted again.
    if (s.glasses) {
      c.ellipse(kC + x, 72, 11, 10, 0x2a2a30);
      c.ellipse(kC + x, 72, 9, 8, s.skin);
      c.ellipse(kC + x, 72, 6, 8, s.eyes);
    }
  }
  c.rect(kC - 4, 87, kC + 4, 89, 0xa8484a);
  if (s.uniform == cast::Uniform::kSuit) {
    // The blouse in the open jacket, and the lanyard.
    c.triangle({kC - 14, 110}, {kC + 14, 110}, {kC, 128}, 0xf4f4f0);
    c.rect(kC - 11, 112, kC - 9, 128, s.accent);
    c.rect(kC + 9, 112, kC + 11, 128, s.accent);
  } else {
    c.rect(kC - 6, 112, kC + 6, 120, s.accent);
  }
}

struct Ears {
  enum { kRound, kPointed, kLong, kFloppy } shape;
};

// Names must match exactly; others get round ears. That includes "Frog", whose ears animal_face
// leaves out.
Ears ears_of(std::string_view animal) {
  if (animal == "Cat" || animal == "Pig") return {Ears::kPointed};
  if (animal == "Dog") return {Ears::kFloppy};
  if (animal == "Rabbit") return {Ears::kLong};
  return {Ears::kRound};
}

void animal_face(Canvas& c, const cast::Animal& a, bool crown) {
  background(c, 0x3a2a2a, crown ? 0x4a3a6a : 0xe7d6c8);
  c.ellipse(kC, 128, 52, 30, a.fur);
  const Ears ears = ears_of(a.name);
  for (float s : {-1.f, 1.f}) {
    if (a.name == "Frog") break;
    if (ears.shape == Ears::kPointed) c.triangle({kC + s * 36, 52}, {kC + s * 12, 40}, {kC + s * 34, 14}, a.fur);
    if (ears.shape == Ears::kRound) c.ellipse(kC + s * 30, 34, 13, 13, a.fur);
    if (ears.shape == Ears::kLong) c.ellipse(kC + s * 14, 22, 8, 24, a.fur, s * 8);
    if (ears.shape == Ears::kFloppy) c.ellipse(kC + s * 38, 66, 10, 24, a.muzzle, s * -15);
  }
  const bool frog = a.name == "Frog";
  c.ellipse(kC, 68, frog ? 44 : 36, frog ? 30 : 36, a.fur);
  for (float x : {-14.f, 14.f}) {
    const float ey = frog ? 42 : 60;
    // A frog's eyes sit on fur bumps at y 42 with radius 12, so they rise to 30, above the top of
    // its flat head at 38.
    if (frog) c.ellipse(kC + x * 1.4f, ey, 12, 12, a.fur);
    c.ellipse(kC + x * (frog ? 1.4f : 1), ey, 7, 7, 0xfbfbf6);
    c.ellipse(kC + x * (frog ? 1.4f : 1), ey + 1, 3.5f, 3.5f, 0x17141a);
    // The brow slopes down toward the nose, which gives a scowl: for an eye at 60 its outer end
    // lies at 48 to 52 and its inner tip at 53.
    c.triangle({kC + x * 1.5f, ey - 12}, {kC + x * 0.3f, ey - 7}, {kC + x * 1.5f, ey - 8}, 0x17141a);
  }
  if (frog) {
    c.ellipse(kC, 80, 34, 12, a.muzzle);
    c.rect(kC - 22, 80, kC + 22, 82, 0x17141a);
  } else {
    c.ellipse(kC, 84, 16, 12, a.muzzle);
    c.ellipse(kC, 80, 6, 4, a.name == "Pig" ? 0xc85a70 : 0x17141a);
  }
  if (crown) {
    // Four teeth of 12 pixels span x 40 to 88, exactly the width of the band below them.
    for (int i = 0; i < 4; ++i) c.triangle({kC - 24 + i * 12.f, 28}, {kC - 12 + i * 12.f, 28}, {kC - 18 + i * 12.f, 12}, 0xffcc33);
    c.rect(kC - 24, 26, kC + 24, 34, 0xffcc33);
  }
}

}  // namespace

std::span<const std::string_view> icon_names() { return kNames; }

engine::Image draw_portrait(std::string_view name) {
  engine::Image image(kPortraitSize, kPortraitSize, 0);
  Canvas canvas(image);
  if (name == "Rinka") {
    // The heroine's look comes from this file's own table, so she is handled before the lookup
    // among the students.
    student_face(canvas, kRinka);
  } else if (name == "Jinpei") {
    // "Jinpei" is drawn as the cast's frog with a crown, so his colours follow that animal's.
    animal_face(canvas, cast::animal("Frog"), true);
  } else if (name == "Dog" || name == "Cat" || name == "Pig") {
    animal_face(canvas, cast::animal(name), false);
  } else {
    student_face(canvas, cast::student(name));  // throws for a name without a portrait
  }
  return image;
}

std::shared_ptr<engine::Texture> portrait(std::string_view name) {
  // The transparent comparison lets find take the string_view directly; a string is made just for
  // a new entry. The map holds its textures until the program ends and has no lock, so calls must
  // not overlap on several threads.
  static std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> drawn;
  auto it = drawn.find(name);
  if (it == drawn.end())
    it = drawn.emplace(std::string(name), std::make_shared<engine::Texture>(draw_portrait(name))).first;
  return it->second;
}

void register_icons(engine::Templates& templates) {
  for (std::string_view name : kNames)
    templates.add("Icon/" + std::string(name), [name](engine::World& w, engine::Object* parent) -> engine::Object& {
      engine::Object& icon = w.create(std::string(name), parent);
      // A new material is made per icon, so changing one icon's material leaves the others alone;
      // the texture and the quad are shared.
      auto material = std::make_shared<engine::Material>(engine::Shading::kUnlit, engine::BlendMode::kTransparent);
      material->set_texture("_MainTex", portrait(name));
      static const auto quad = std::make_shared<const engine::Mesh>(engine::make_plane({1, 1}));
      icon.add<engine::MeshRenderer>(quad, material).cast_shadows = false;
      return icon;
    });
}

}  // namespace content::icons
