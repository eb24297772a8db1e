/*
 * Builds the humanoids that fall outside the kind and preset scheme. The boss is an ordinary
 * mutant with a hand-written outfit, found again by bone path to receive a crown and chain. The
 * small mutants mix the two families: a student's rig and clothes with an animal's head and the
 * mutants' hit effect. Registration and the path list are written separately and must agree.
 */
#include "content/cast/one_offs.h"

#include <array>

#include "content/cast/character.h"
#include "content/cast/mutant.h"
#include "content/cast/parts.h"
#include "content/cast/student_body.h"
#include "engine/scene/world.h"
#include "game/characters/humanoid_settings.h"

namespace content::cast {

namespace {

using engine::Vec3;

// The first entry is the boss, registered by index, so it must stay first. The rest repeat the
// names in kChildren.
constexpr std::array<std::string_view, 4> kPaths{"Enemy/Jinpei", "EnemyChild/Bear02",
                                                 "EnemyChild/Bunny11", "EnemyChild/Cat06"};

engine::Object& jinpei(engine::World& world, engine::Object* parent) {
  const Outfit boss{Legs::kJeans, Top::kOpenShirt, 0x241c2e, 0x121216, 0x7a1414, 0xffcc33, 1.3f};
  engine::Object& root = build_mutant(world, parent, "Jinpei", animal("Frog"), boss, 1.25f);
  // "Look" is in the path because holder() adds it at any scale other than 1. With the boss at
  // scale 1 the head would hang straight on the bone and this lookup would miss.
  engine::Object& head = *root.find("Model/root/pelvis/spine_01/spine_02/spine_03/neck_01/head/Look/Head");
  auto gold = paint(0xffcc33, 0x3a2a00);
  add_piece(world, head, Piece::kCylinder, gold, {0, 0.27f, 0.0f}, {0.2f, 0.06f, 0.16f});
  // Points at x -0.08, -0.04, 0, 0.04 and 0.08. The outer two step back from z 0.06 to 0.02,
  // following the curve of the crown.
  for (int i = 0; i < 5; ++i)
    add_piece(world, head, Piece::kCone, gold, {-0.08f + i * 0.04f, 0.33f, 0.06f - (i == 0 || i == 4) * 0.04f},
              {0.04f, 0.07f, 0.04f});
  engine::Object& chain_at = *root.find("Model/root/pelvis/spine_01/spine_02/spine_03/Look");
  // Rings lie flat by default; -70 degrees stands this one nearly upright against the chest, like
  // a hanging chain.
  add_piece(world, chain_at, Piece::kRing, gold, {0, 0.13f, 0.13f}, {0.28f, 0.3f, 0.3f}, {-70, 0, 0});
  return root;
}

struct Child {
  // `name` serves as the end of the path and as the root object's name; `animal` must be one the
  // cast knows, or the build throws.
  std::string_view name, animal;
  std::uint32_t cloth;
};
constexpr std::array<Child, 3> kChildren{{
    {"Bear02", "Bear", 0x5a6a30},
    {"Bunny11", "Rabbit", 0x9a3a6a},
    {"Cat06", "Cat", 0x2a5a8a},
}};

engine::Object& child(engine::World& world, engine::Object* parent, const Child& kid) {
  const Animal& a = animal(kid.animal);
  // Carries clothes, colours and scale to the shared student code. No student face or hairdo is
  // built from it, as an animal head goes on instead.
  const StudentLook look{kid.name, Hair::kShort, a.fur, a.fur, 0, Uniform::kTracksuit,
                         kid.cloth, 0xd8d8d0, false, 0.8f, 1.1f, false};
  const Character c = make_character(world, parent, std::string(kid.name), RigFamily::kStudent, look.scale);
  // make_character chose sparks because of the student rig, so this has to come after it.
  c.settings.resourceHitName = kMutantHit;
  dress_student(c, look);
  // The animal heads are made for the tall rig: a smaller one sits low on the child's neck.
  engine::Object& head = world.create("Look", &c.holder(kHead));
  head.transform().set_local_position({0, -0.04f, 0});
  // On top of the holder's own scale, which already shrinks the head with the body.
  head.transform().set_local_scale(Vec3(0.85f));
  build_animal_head(world, head, a);
  return c.root;
}

}  // namespace

void register_one_offs(engine::Templates& templates) {
  templates.add(std::string(kPaths[0]), jinpei);
  // Capturing `kid` by reference is fine as long as kChildren has static storage; a local table
  // would be gone when the builder runs.
  for (const Child& kid : kChildren)
    templates.add("EnemyChild/" + std::string(kid.name), [&kid](engine::World& w, engine::Object* p) -> engine::Object& {
      return child(w, p, kid);
    });
}

std::span<const std::string_view> one_off_paths() { return kPaths; }

}  // namespace content::cast
