#pragma once
// The muscle-bound animal-men: a broad body on the mutant rig, the animal's head, and an outfit
// whose cut comes from the kind ("DJ-RB" jeans and an open shirt, "DJ-TSH" jeans and a T-shirt,
// "SH-MK" shorts and a vest, "SH-TSH" shorts and a T-shirt) and whose colours come from the
// preset (1 to 4).

#include <span>
#include <string>
#include <string_view>

#include "content/cast/animals.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace content::cast {

enum class Legs { kJeans, kShorts };
enum class Top { kOpenShirt, kTee, kVest };

struct Outfit {
  Legs legs;
  Top top;
  std::uint32_t shirt, trousers, shoes, trim;  // 0xRRGGBB
  float bulk;  // [Limit: 0.8 to 1.3] how broad the chest and arms are
};

// The enemy kinds in the order of the enemy paths' kind column.
std::span<const std::string_view> mutant_kinds();
// Throws engine::DataError for an unknown kind or a preset outside 1 to 4.
Outfit outfit(std::string_view kind, int preset);

// The mutant template: a character (character.h) dressed and headed. [Limit: scale > 0]
engine::Object& build_mutant(engine::World& world, engine::Object* parent, std::string name,
                             const Animal& animal, const Outfit& outfit, float scale = 1);

}  // namespace content::cast
