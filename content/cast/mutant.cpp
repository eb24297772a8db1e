/*
 * Turns a kind, a preset and an animal into a dressed mutant. outfit() picks the cut and build
 * from the kind and the colours from the preset's palette; build_mutant() makes the bare
 * character, then a Dresser hangs pieces on its bones, and the animal's head and tail come last.
 * Clothes are not separate layers: most body pieces are simply painted as cloth or as skin,
 * depending on the cut. Sizes are written for scale 1.
 */
#include "content/cast/mutant.h"

#include <array>

#include "content/cast/character.h"
#include "content/cast/parts.h"
#include "engine/core/data_error.h"
#include "engine/scene/world.h"

namespace content::cast {

namespace {

using engine::Vec3;
using Mat = std::shared_ptr<engine::Material>;

// Each name here needs its own branch in outfit(), which throws for the rest.
constexpr std::array<std::string_view, 4> kKinds{"DJ-RB", "DJ-TSH", "SH-MK", "SH-TSH"};

// Per preset: shirt, trousers, shoes, trim. Jeans blue and cargo shorts by default; the presets
// read as gangs: street red, school-sports blue, army green, night purple.
struct Palette {
  std::uint32_t shirt, jeans, shorts, shoes, trim;
};
// Indexed by preset - 1, so the order of the rows is the numbering: preset 3 is the army green in
// the third row.
constexpr std::array<Palette, 4> kPalettes{{
    {0xd23b2f, 0x34507e, 0x3b3f46, 0x1f1f22, 0xf2c94c},
    {0x2f7bd2, 0x24344f, 0x1c4a8a, 0xf2f2f2, 0xffffff},
    {0x5d7a36, 0x4a4a3a, 0x6d6a44, 0x4a3524, 0xd9c89e},
    {0x7b3fa8, 0x1e1e2a, 0x2b2140, 0xe8e8e8, 0x46e0c8},
}};

// Holds one material for each colour, shared by all the pieces of that colour on this mutant. It
// keeps a reference to the Character, so it must not outlive it.
struct Dresser {
  engine::World& world;
  const Character& c;
  Mat skin, shirt, trousers, shoes, trim;
  float bulk;

  // Goes through holder(), so positions and sizes are those of the unscaled rig: on a mutant of
  // scale 1.25 the 0.44 m hips come out 0.55 m wide.
  void on(HumanoidBone b, Piece p, const Mat& m, Vec3 at, Vec3 size, Vec3 euler = Vec3(0)) {
    add_piece(world, c.holder(b), p, m, at, size, euler);
  }
  void torso(const Outfit& o) {
    // An open shirt leaves the trunk itself skin, and open_shirt() lays cloth panels over it. The
    // other cuts paint the trunk as cloth directly.
    const Mat& top = o.top == Top::kOpenShirt ? skin : shirt;
    on(kHips, Piece::kRounded, trousers, {0, -0.02f, 0}, {0.44f, 0.24f, 0.28f});
    // One centimetre wider and deeper than the hips, so it stands 5 mm proud all round instead of
    // sinking into them.
    on(kHips, Piece::kBox, trim, {0, 0.08f, 0}, {0.45f, 0.05f, 0.29f});  // the belt
    // On the trunk `bulk` widens only x; depth and height stay put, so the pieces that lie on its
    // front fit any build.
    on(kSpine1, Piece::kRounded, top, {0, 0.07f, 0.01f}, {0.4f * bulk, 0.2f, 0.27f});
    on(kSpine2, Piece::kRounded, top, {0, 0.1f, 0.01f}, {0.5f * bulk, 0.22f, 0.3f});
    on(kChest, Piece::kRounded, top, {0, 0.1f, 0.0f}, {0.66f * bulk, 0.32f, 0.36f});
    // Pecs and a six-pack where the skin shows, the shirt stretched over them where it does not.
    for (float x : {-0.1f, 0.1f}) on(kChest, Piece::kBall, top, {x * bulk, 0.1f, 0.13f}, {0.2f * bulk, 0.17f, 0.14f});
    if (o.top == Top::kOpenShirt) open_shirt();
    // Three rows at y 0.02, 0.08 and 0.14. Their fronts reach z 0.15, just past the belly's 0.145;
    // any further back and they would disappear.
    if (o.top == Top::kOpenShirt)
      for (int i = 0; i < 3; ++i)
        for (float x : {-0.045f, 0.045f}) on(kSpine1, Piece::kBall, skin, {x, 0.02f + i * 0.06f, 0.13f}, {0.07f, 0.05f, 0.04f});
    // The chest's front face is at z 0.18, and this patch fills 0.18 to 0.19, lying right on it.
    if (o.top == Top::kTee) on(kChest, Piece::kBox, trim, {0, 0.12f, 0.185f}, {0.2f, 0.1f, 0.01f});
    if (o.top == Top::kVest) for (float x : {-0.14f, 0.14f}) on(kChest, Piece::kBox, shirt, {x * bulk, 0.22f, 0}, {0.08f, 0.08f, 0.3f});
  }
  void open_shirt() {
    for (float s : {-1.f, 1.f}) {
      // Each side covers x from 0.14 to 0.34 times bulk. At bulk 1.2 that leaves a strip of bare
      // chest about 0.34 m wide and reaches just past the chest's edge at 0.396.
      on(kChest, Piece::kBox, shirt, {s * 0.24f * bulk, 0.08f, 0.05f}, {0.2f * bulk, 0.36f, 0.3f});
      on(kSpine2, Piece::kBox, shirt, {s * 0.2f * bulk, 0.08f, 0.03f}, {0.14f, 0.24f, 0.3f});
      // The collar: the sign of `s` mirrors the tilt as well as the position.
      on(kChest, Piece::kBox, shirt, {s * 0.1f, 0.26f, 0.12f}, {0.12f, 0.06f, 0.14f}, {0, 0, s * 30});
    }
  }
  void arm(HumanoidBone upper, HumanoidBone fore, HumanoidBone hand, const Outfit& o) {
    // A vest bares the whole arm, a T-shirt covers the shoulder ball only, and an open shirt also
    // covers the upper arm. Forearms are bare in all three.
    const Mat& sleeve = o.top == Top::kVest ? skin : shirt;
    on(upper, Piece::kBall, sleeve, {0, -0.02f, 0}, Vec3(0.25f * bulk));
    on(upper, Piece::kRounded, o.top == Top::kOpenShirt ? shirt : skin, {0, -0.17f, 0}, {0.19f * bulk, 0.3f, 0.2f * bulk});
    on(upper, Piece::kBall, skin, {0, -0.17f, 0.05f}, {0.15f * bulk, 0.18f, 0.12f});  // the biceps
    on(fore, Piece::kRounded, skin, {0, -0.14f, 0}, {0.17f * bulk, 0.3f, 0.17f * bulk});
    on(hand, Piece::kBall, skin, {0, -0.06f, 0.01f}, {0.14f, 0.15f, 0.12f});
  }
  void leg(HumanoidBone thigh, HumanoidBone calf, HumanoidBone foot, const Outfit& o) {
    on(thigh, Piece::kRounded, trousers, {0, -0.2f, 0}, {0.24f, 0.46f, 0.26f});
    // Both cuts cover the thigh. Shorts leave the calf bare above a white sock, while jeans run on
    // down to a turned-up cuff 1 cm proud of the leg.
    const bool shorts = o.legs == Legs::kShorts;
    on(calf, Piece::kRounded, shorts ? skin : trousers, {0, -0.2f, 0}, {0.18f, 0.44f, 0.19f});
    if (!shorts) on(calf, Piece::kBox, trousers, {0, -0.38f, 0}, {0.2f, 0.08f, 0.21f});
    if (shorts) on(calf, Piece::kCylinder, paint(0xf2f2f2), {0, -0.36f, 0}, {0.16f, 0.1f, 0.16f});
    on(foot, Piece::kRounded, shoes, {0, -0.02f, 0.05f}, {0.17f, 0.1f, 0.3f});
  }
};

}  // namespace

std::span<const std::string_view> mutant_kinds() { return kKinds; }

Outfit outfit(std::string_view kind, int preset) {
  // Guards the palette index below, so it has to come first.
  if (preset < 1 || preset > 4) throw engine::DataError("no preset " + std::to_string(preset));
  const Palette& p = kPalettes[preset - 1];
  auto make = [&](Legs legs, Top top, float bulk) {
    // The four colours are filled by position and share one type, so a swap would compile and only
    // show on screen.
    return Outfit{legs, top, p.shirt, legs == Legs::kJeans ? p.jeans : p.shorts, p.shoes, p.trim, bulk};
  };
  if (kind == "DJ-RB") return make(Legs::kJeans, Top::kOpenShirt, 1.2f);
  if (kind == "DJ-TSH") return make(Legs::kJeans, Top::kTee, 1.05f);
  if (kind == "SH-MK") return make(Legs::kShorts, Top::kVest, 1.25f);
  if (kind == "SH-TSH") return make(Legs::kShorts, Top::kTee, 0.95f);
  throw engine::DataError("no enemy kind " + std::string(kind));
}

engine::Object& build_mutant(engine::World& world, engine::Object* parent, std::string name,
                             const Animal& animal, const Outfit& o, float scale) {
  const Character c = make_character(world, parent, std::move(name), RigFamily::kMutant, scale);
  // Filled by position too: skin, shirt, trousers, shoes, trim, in the order the fields are
  // declared.
  Dresser d{world, c, paint(animal.fur), paint(o.shirt), paint(o.trousers), paint(o.shoes), paint(o.trim), o.bulk};
  d.torso(o);
  d.on(kNeck, Piece::kCylinder, d.skin, {0, 0.04f, 0}, {0.2f * o.bulk, 0.16f, 0.2f});
  d.arm(kUpperArmL, kForearmL, kHandL, o);
  d.arm(kUpperArmR, kForearmR, kHandR, o);
  d.leg(kThighL, kCalfL, kFootL, o);
  d.leg(kThighR, kCalfR, kFootR, o);
  // Heads a size up from the body's proportions, so the animal reads from across a room.
  engine::Object& head = world.create("Head", &c.holder(kHead));
  // Multiplies with the holder's scale: on a mutant of scale 1.25 the head is about 1.56 times the
  // size it was modelled at.
  head.transform().set_local_scale(engine::Vec3(1.25f));
  build_animal_head(world, head, animal);
  // Hangs directly on the holder, so the tail follows the body's scale without the head's extra
  // 1.25.
  build_animal_tail(world, c.holder(kTail), animal);
  return c.root;
}

}  // namespace content::cast
