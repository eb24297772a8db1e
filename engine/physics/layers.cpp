/*
 * Maps layer names to indices and back through one fixed table, builds masks from names, and keeps
 * the matrix of colliding layers. Unknown names give -1 in a lookup but throw when a mask is
 * built.
 */
#include "engine/physics/layers.h"

#include <array>
#include <cassert>
#include <string>

#include "engine/core/data_error.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, kLayerCount> kNames = [] {
  std::array<std::string_view, kLayerCount> names{};
  names[kLayerDefault] = "Default";
  names[kLayerGround] = "Ground";
  names[kLayerWalls] = "Walls";
  names[kLayerTrigger] = "Trigger";
  names[kLayerPlayer] = "Player";
  names[kLayerEnemy] = "Enemy";
  names[kLayerAlly] = "Ally";
  names[kLayerNeutral] = "Neutral";
  names[kLayerObjects] = "Objects";
  return names;
}();

}  // namespace

int layer_index(std::string_view name) {
  // Unnamed layers hold empty strings in the table, so an empty name would otherwise match the
  // first of them, index 9.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (kNames[i] == name) return i;
  return -1;
}

std::string_view layer_name(int index) {
  return index >= 0 && index < kLayerCount ? kNames[index] : std::string_view{};
}

LayerMask LayerMask::of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names) {
    const int index = layer_index(name);
    if (index < 0) throw DataError("unknown physics layer \"" + std::string(name) + "\"");
    mask = mask.with(index);
  }
  return mask;
}

LayerMatrix::LayerMatrix() {
  for (LayerMask& row : rows_) row = LayerMask::all();
}

void LayerMatrix::set_collide(int a, int b, bool collide) {
  assert(a >= 0 && a < kLayerCount && b >= 0 && b < kLayerCount);
  // Both rows change together to keep the matrix symmetric: parting layers 4 and 6 clears bit 6 in
  // row 4 and bit 4 in row 6.
  rows_[a] = collide ? rows_[a].with(b) : rows_[a].without(b);
  rows_[b] = collide ? rows_[b].with(a) : rows_[b].without(a);
}

}  // namespace engine
