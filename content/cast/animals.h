#pragma once
// The thirteen animals of the mutants, told apart by their heads: ears, snouts, beaks, a trunk,
// horns, and by the colour of their fur. A head is built on the head bone of a mutant rig at
// scale 1 (the bone sits at the top of the neck; the skull's middle is 0.15 above it).

#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace content::cast {

struct Animal {
  std::string_view name;  // as in the enemy paths: "Bear" ... "Rhino"
  std::uint32_t fur;      // 0xRRGGBB, also the bare skin of arms and legs
  std::uint32_t muzzle;   // the lighter face, snout or beak
};

// In the order of the enemy paths' animal column.
std::span<const Animal> animals();
// Throws engine::DataError for a name that is not an animal of the cast.
const Animal& animal(std::string_view name);

// The skull, eyes and the animal's features on `head`; the tail, if the animal has one, on `tail`.
void build_animal_head(engine::World& world, engine::Object& head, const Animal& animal);
void build_animal_tail(engine::World& world, engine::Object& tail, const Animal& animal);

}  // namespace content::cast
