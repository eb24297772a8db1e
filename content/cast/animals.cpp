/*
 * Models animal heads and tails from simple shapes attached to a bone. One table describes the
 * animals and a second, in the same order, holds the function that shapes each head.
 * build_animal_head gathers the world, the bone and the paints in a Head and passes it to the
 * function at the animal's index, while tails are picked by name. The index is worked out from the
 * animal's address, so callers must pass a reference obtained from animal() or animals(), not a
 * copy.
 */
#include "content/cast/animals.h"

#include <array>
#include <string>

#include "content/cast/parts.h"
#include "engine/core/data_error.h"

namespace content::cast {

namespace {

using engine::Vec3;
using Mat = std::shared_ptr<engine::Material>;

constexpr std::array<Animal, 13> kAnimals{{
    {"Bear", 0x7a4e2d, 0xc49a6c},
    {"Buffalo", 0x4a3426, 0x2b201a},
    {"Cat", 0xe08a3c, 0xf6e2c8},
    {"Chick", 0xffd83a, 0xff9a1f},
    {"Chicken", 0xf4f1ea, 0xf2b31b},
    {"Dog", 0xc8955a, 0xf0dcc0},
    {"Duck", 0xf7f7f2, 0xff8c1a},
    {"Elephant", 0x8c929c, 0xa9aeb6},
    {"Frog", 0x5fae3e, 0xc9e58a},
    {"Monkey", 0x6b4428, 0xe9c49b},
    {"Pig", 0xf2a3b0, 0xe5788c},
    {"Rabbit", 0xe9e4ee, 0xf7b6c8},
    {"Rhino", 0x9a9489, 0xb8b2a6},
}};

// What every head has: a skull, eyes with pupils under an angry brow, a nose or nostrils.
struct Head {
  // Held by reference, so a Head must not outlive the call it was made for; build_animal_head
  // keeps it on the stack.
  engine::World& world;
  engine::Object& bone;
  Mat fur, muzzle, white, black, pink;

  void piece(Piece p, const Mat& m, Vec3 at, Vec3 size, Vec3 euler = Vec3(0)) {
    add_piece(world, bone, p, m, at, size, euler);
  }
  // The position is that of the piece on the positive X side; its twin goes on the other.
  void pair(Piece p, const Mat& m, Vec3 at, Vec3 size, Vec3 euler = Vec3(0)) {
    add_pair(world, bone, p, m, at, size, euler);
  }
  void skull(Vec3 size = {0.34f, 0.32f, 0.32f}) { piece(Piece::kBall, fur, {0, 0.15f, 0.02f}, size); }
  // The pupil is half as large as the white and would vanish inside it if it were not moved
  // forward by 0.4 of the size. With the default 0.07 that is 0.028, and the brow sits 0.056 above
  // the eye's centre.
  void eyes(float y = 0.2f, float z = 0.15f, float x = 0.075f, float size = 0.07f) {
    pair(Piece::kBall, white, {x, y, z}, Vec3(size));
    pair(Piece::kBall, black, {x, y, z + size * 0.4f}, Vec3(size * 0.5f));
    // The brow slants down towards the middle: every mutant scowls.
    pair(Piece::kBox, black, {x, y + size * 0.8f, z + 0.01f}, {size * 1.3f, 0.018f, 0.02f}, {0, 0, -18});
  }
};

void bear(Head& h) {
  h.skull();
  h.eyes();
  h.pair(Piece::kBall, h.fur, {0.14f, 0.3f, -0.02f}, {0.12f, 0.12f, 0.06f});
  // The inner ear is smaller and sits 0.015 further forward, so it shows on the front of the ear
  // only.
  h.pair(Piece::kBall, h.muzzle, {0.14f, 0.3f, -0.005f}, {0.07f, 0.07f, 0.04f});
  h.piece(Piece::kBall, h.muzzle, {0, 0.1f, 0.17f}, {0.17f, 0.12f, 0.14f});
  h.piece(Piece::kBall, h.black, {0, 0.13f, 0.24f}, {0.06f, 0.045f, 0.04f});
}

void buffalo(Head& h) {
  h.skull({0.38f, 0.32f, 0.34f});
  h.eyes(0.2f, 0.15f, 0.1f);
  h.piece(Piece::kRounded, h.muzzle, {0, 0.08f, 0.17f}, {0.24f, 0.14f, 0.14f});
  h.pair(Piece::kBall, h.black, {0.05f, 0.09f, 0.245f}, Vec3(0.035f));
  h.piece(Piece::kBall, h.muzzle, {0, 0.31f, 0.06f}, {0.2f, 0.08f, 0.16f});  // the shaggy top
  // Each horn is two cones: this one lies almost flat, pointing outwards, and the next stands
  // nearly upright at its end, which makes the bend.
  h.pair(Piece::kCone, h.white, {0.24f, 0.3f, 0.0f}, {0.07f, 0.2f, 0.07f}, {0, 0, -70});
  h.pair(Piece::kCone, h.white, {0.33f, 0.37f, 0.0f}, {0.05f, 0.12f, 0.05f}, {0, 0, -20});
  h.pair(Piece::kBall, h.fur, {0.18f, 0.2f, 0}, {0.1f, 0.05f, 0.06f});
}

void cat(Head& h) {
  h.skull({0.34f, 0.3f, 0.3f});
  h.eyes(0.19f, 0.14f, 0.075f, 0.075f);
  h.pair(Piece::kCone, h.fur, {0.1f, 0.33f, 0}, {0.1f, 0.13f, 0.05f}, {0, 0, -20});
  // Has the same slant as the outer ear, so the two stay aligned; change both angles together.
  h.pair(Piece::kCone, h.pink, {0.1f, 0.32f, 0.015f}, {0.06f, 0.08f, 0.03f}, {0, 0, -20});
  h.piece(Piece::kBall, h.muzzle, {0, 0.09f, 0.15f}, {0.16f, 0.09f, 0.09f});
  h.piece(Piece::kBall, h.pink, {0, 0.12f, 0.195f}, {0.04f, 0.03f, 0.03f});
  h.pair(Piece::kBox, h.white, {0.12f, 0.1f, 0.17f}, {0.12f, 0.006f, 0.006f}, {0, 15, 8});
}

// The turn of 90 about X points the cone forwards. Its centre lies half a length beyond 0.17, so
// the base stays on the face whatever the length: 0.12 puts the centre at 0.23 and the tip at
// 0.29.
void beak(Head& h, float length) {
  h.piece(Piece::kCone, h.muzzle, {0, 0.13f, 0.17f + length * 0.5f}, {0.1f, length, 0.07f}, {90, 0, 0});
}

void chick(Head& h) {
  h.skull({0.36f, 0.36f, 0.34f});
  h.eyes(0.22f, 0.15f, 0.08f);
  beak(h, 0.12f);
  // Two cones leaning to opposite sides form the tuft.
  h.piece(Piece::kCone, h.fur, {0.02f, 0.35f, 0}, {0.06f, 0.1f, 0.04f}, {0, 0, -20});
  h.piece(Piece::kCone, h.fur, {-0.03f, 0.34f, 0}, {0.05f, 0.08f, 0.04f}, {0, 0, 25});
}

void chicken(Head& h) {
  h.skull({0.3f, 0.34f, 0.32f});
  h.eyes(0.22f, 0.13f, 0.075f);
  beak(h, 0.12f);
  // Red is not among the paints every Head carries, so it is made here for the comb and the
  // wattle.
  auto red = paint(0xd9262c);
  // The comb runs from back to front at z -0.06, 0.01 and 0.08. The comparison counts as 1 for the
  // middle ball alone, which raises it from 0.33 to 0.36.
  for (int i = 0; i < 3; ++i)
    h.piece(Piece::kBall, red, {0, 0.33f + (i == 1) * 0.03f, -0.06f + i * 0.07f}, {0.05f, 0.1f, 0.08f});
  h.piece(Piece::kBall, red, {0, 0.04f, 0.16f}, {0.05f, 0.1f, 0.05f});
}

void dog(Head& h) {
  h.skull();
  h.eyes(0.21f);
  h.piece(Piece::kRounded, h.muzzle, {0, 0.1f, 0.19f}, {0.15f, 0.12f, 0.17f});
  h.piece(Piece::kBall, h.black, {0, 0.15f, 0.28f}, {0.07f, 0.05f, 0.05f});
  // The ears take the muzzle's colour, not the fur's, to stand out against the skull.
  h.pair(Piece::kRounded, h.muzzle, {0.17f, 0.17f, 0}, {0.05f, 0.22f, 0.12f}, {0, 0, 12});
  h.piece(Piece::kBox, h.pink, {0, 0.04f, 0.22f}, {0.06f, 0.015f, 0.06f}, {-15, 0, 0});
}

void duck(Head& h) {
  h.skull({0.32f, 0.34f, 0.32f});
  h.eyes(0.22f, 0.13f, 0.07f);
  h.piece(Piece::kRounded, h.muzzle, {0, 0.11f, 0.2f}, {0.18f, 0.05f, 0.18f});
  h.piece(Piece::kBall, h.fur, {0, 0.33f, -0.04f}, {0.06f, 0.08f, 0.1f});
}

void elephant(Head& h) {
  h.skull({0.36f, 0.34f, 0.32f});
  h.eyes(0.22f, 0.14f, 0.09f, 0.06f);
  h.pair(Piece::kBall, h.fur, {0.23f, 0.17f, -0.02f}, {0.24f, 0.3f, 0.05f}, {0, 20, 0});
  h.pair(Piece::kBall, h.pink, {0.225f, 0.17f, 0.0f}, {0.16f, 0.22f, 0.03f}, {0, 20, 0});
  // The trunk hangs in three rings, narrowing and curling forward at the tip.
  h.piece(Piece::kCylinder, h.fur, {0, 0.08f, 0.19f}, {0.1f, 0.12f, 0.1f}, {-30, 0, 0});
  h.piece(Piece::kCylinder, h.fur, {0, -0.02f, 0.23f}, {0.085f, 0.12f, 0.085f}, {-10, 0, 0});
  h.piece(Piece::kCylinder, h.muzzle, {0, -0.11f, 0.25f}, {0.07f, 0.1f, 0.07f}, {-35, 0, 0});
  // At 120 degrees about X the tusks point forwards and somewhat down.
  h.pair(Piece::kCone, h.white, {0.08f, 0.03f, 0.19f}, {0.04f, 0.12f, 0.04f}, {120, 0, 0});
}

// Uses neither skull() nor eyes(): the head is wide and flat, and the eyes sit in bulges on top.
// The whites, pupils and brows are therefore placed by hand, with the brow at the same -18 slant
// to keep the scowl.
void frog(Head& h) {
  h.piece(Piece::kBall, h.fur, {0, 0.12f, 0.04f}, {0.42f, 0.24f, 0.34f});
  h.pair(Piece::kBall, h.fur, {0.11f, 0.25f, 0.08f}, Vec3(0.13f));
  h.pair(Piece::kBall, h.white, {0.11f, 0.27f, 0.12f}, Vec3(0.09f));
  h.pair(Piece::kBall, h.black, {0.11f, 0.27f, 0.16f}, {0.05f, 0.05f, 0.03f});
  h.pair(Piece::kBox, h.black, {0.11f, 0.33f, 0.14f}, {0.1f, 0.02f, 0.02f}, {0, 0, -18});
  h.piece(Piece::kBall, h.muzzle, {0, 0.06f, 0.09f}, {0.38f, 0.1f, 0.28f});
  h.piece(Piece::kBox, h.black, {0, 0.09f, 0.2f}, {0.26f, 0.012f, 0.04f});
}

void monkey(Head& h) {
  h.skull();
  h.piece(Piece::kBall, h.muzzle, {0, 0.17f, 0.1f}, {0.26f, 0.22f, 0.18f});
  // The eyes go further forward than the default 0.15, because the face piece above would
  // otherwise cover more of them.
  h.eyes(0.21f, 0.18f, 0.06f);
  h.piece(Piece::kBall, h.muzzle, {0, 0.09f, 0.17f}, {0.18f, 0.11f, 0.11f});
  h.pair(Piece::kBall, h.black, {0.02f, 0.12f, 0.225f}, Vec3(0.02f));
  h.pair(Piece::kBall, h.muzzle, {0.19f, 0.17f, 0}, {0.1f, 0.12f, 0.05f}, {0, 70, 0});
}

void pig(Head& h) {
  h.skull({0.36f, 0.32f, 0.32f});
  h.eyes(0.22f, 0.14f, 0.08f, 0.06f);
  h.piece(Piece::kCylinder, h.muzzle, {0, 0.12f, 0.19f}, {0.14f, 0.08f, 0.11f}, {90, 0, 0});
  // The snout is centred at 0.19 and 0.08 long, so 0.23 puts the nostrils right on its front end.
  h.pair(Piece::kBall, h.black, {0.03f, 0.12f, 0.23f}, {0.03f, 0.04f, 0.02f});
  h.pair(Piece::kCone, h.muzzle, {0.12f, 0.31f, 0.05f}, {0.1f, 0.1f, 0.04f}, {35, 0, -25});
}

void rabbit(Head& h) {
  h.skull({0.32f, 0.3f, 0.3f});
  h.eyes(0.19f, 0.13f, 0.075f);
  // With a height of 0.34 around 0.44 the ears begin near 0.27, inside the skull, whose top is at
  // 0.30, so no gap shows.
  h.pair(Piece::kBall, h.fur, {0.07f, 0.44f, -0.02f}, {0.09f, 0.34f, 0.05f}, {0, 0, -8});
  h.pair(Piece::kBall, h.muzzle, {0.07f, 0.44f, 0.0f}, {0.05f, 0.26f, 0.03f}, {0, 0, -8});
  h.piece(Piece::kBall, h.white, {0, 0.09f, 0.14f}, {0.15f, 0.09f, 0.09f});
  h.piece(Piece::kBall, h.muzzle, {0, 0.12f, 0.18f}, {0.045f, 0.035f, 0.03f});
  h.piece(Piece::kBox, h.white, {0, 0.04f, 0.165f}, {0.05f, 0.05f, 0.015f});
}

void rhino(Head& h) {
  h.skull({0.36f, 0.3f, 0.34f});
  h.eyes(0.19f, 0.13f, 0.1f, 0.055f);
  h.piece(Piece::kRounded, h.fur, {0, 0.09f, 0.17f}, {0.22f, 0.16f, 0.18f});
  // Both horns tilt forwards, the long one at the front and the short one behind it.
  h.piece(Piece::kCone, h.muzzle, {0, 0.21f, 0.24f}, {0.09f, 0.2f, 0.09f}, {25, 0, 0});
  h.piece(Piece::kCone, h.muzzle, {0, 0.25f, 0.13f}, {0.06f, 0.1f, 0.06f}, {15, 0, 0});
  h.pair(Piece::kCone, h.fur, {0.12f, 0.31f, -0.04f}, {0.07f, 0.1f, 0.04f}, {0, 0, -20});
}

using Builder = void (*)(Head&);
// Must keep the order of kAnimals: "Elephant" is row 7 there and elephant is entry 7 here. A new
// animal needs a row at the same place in both tables, and both sizes raised.
constexpr std::array<Builder, 13> kHeads{bear,  buffalo, cat,    chick, chicken, dog,   duck,
                                         elephant, frog, monkey, pig,   rabbit,  rhino};

// Subtracting the table's start from the address gives the row number, which is valid only for an
// element of kAnimals itself.
std::size_t index_of(const Animal& a) { return static_cast<std::size_t>(&a - kAnimals.data()); }

}  // namespace

std::span<const Animal> animals() { return kAnimals; }

// The match is exact, so "bear" does not find "Bear". An unknown name throws and never yields a
// default animal, and the reference returned points into the table, as index_of needs.
const Animal& animal(std::string_view name) {
  for (const Animal& a : kAnimals)
    if (a.name == name) return a;
  throw engine::DataError("no animal called " + std::string(name));
}

void build_animal_head(engine::World& world, engine::Object& head, const Animal& a) {
  // The paints fill the fields in the order they are declared: fur, muzzle, white, black, pink.
  Head h{world, head, paint(a.fur), paint(a.muzzle), paint(0xfbfbf6), paint(0x17141a), paint(0xf29aaa)};
  kHeads[index_of(a)](h);
}

// Names not listed here, which are Buffalo, Elephant, Frog and Rhino, get no tail piece. Negative
// angles about X lean the upright shapes backwards, away from the body.
void build_animal_tail(engine::World& world, engine::Object& tail, const Animal& a) {
  auto fur = paint(a.fur);
  const std::string_view n = a.name;
  if (n == "Cat" || n == "Monkey")
    add_piece(world, tail, Piece::kCylinder, fur, {0, 0.12f, -0.12f}, {0.05f, 0.4f, 0.05f}, {-50, 0, 0});
  else if (n == "Dog")
    add_piece(world, tail, Piece::kCone, fur, {0, 0.08f, -0.08f}, {0.07f, 0.22f, 0.07f}, {-40, 0, 0});
  else if (n == "Pig")
    add_piece(world, tail, Piece::kRing, fur, {0, 0.02f, -0.03f}, {0.08f, 0.2f, 0.08f}, {0, 0, 90});
  else if (n == "Rabbit" || n == "Bear")
    add_piece(world, tail, Piece::kBall, n == "Rabbit" ? paint(0xffffff) : fur, {0, 0, -0.03f}, Vec3(0.1f));
  else if (n == "Duck" || n == "Chicken" || n == "Chick")
    add_piece(world, tail, Piece::kCone, fur, {0, 0.05f, -0.05f}, {0.12f, 0.14f, 0.05f}, {-60, 0, 0});
}

}  // namespace content::cast
