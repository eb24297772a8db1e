#pragma once
// The 32 physics layers. Every object carries one (Object::layer()); the names are exact strings
// shared with the content and the game. A LayerMask is a set of layers for queries and for what a
// component treats as its enemies; a LayerMatrix says which pairs of layers meet at all.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;

// Layers with a name; every other index up to 31 is free and unnamed.
enum Layer : int {
  kLayerDefault = 0,  // "Default": whatever has not been given a layer
  kLayerGround = 1,   // "Ground": floors, stairs and ramps of the level
  kLayerWalls = 2,    // "Walls": walls, doors and anything the camera must not pass
  kLayerTrigger = 3,  // "Trigger": marker volumes such as the point marker
  kLayerPlayer = 4,   // "Player": the heroine
  kLayerEnemy = 5,    // "Enemy": hostile humanoids
  kLayerAlly = 6,     // "Ally": friendly humanoids
  kLayerNeutral = 7,  // "Neutral": humanoids no one fights
  kLayerObjects = 8,  // "Objects": props and furniture
};

// The layer called `name`, or -1 when no layer has that name. Exact, case-sensitive.
int layer_index(std::string_view name);
// The name of layer `index` (0 to 31); empty for an unnamed layer or an index out of range.
std::string_view layer_name(int index);

// A set of layers, one bit per layer index.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr explicit LayerMask(std::uint32_t bits) : bits_(bits) {}
  // The layers with these names; throws DataError for an unknown name.
  static LayerMask of(std::initializer_list<std::string_view> names);
  static constexpr LayerMask all() { return LayerMask(~0u); }
  static constexpr LayerMask layer(int index) { return LayerMask(1u << index); }

  constexpr bool contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (bits_ >> layer & 1u);
  }
  constexpr LayerMask with(int layer) const { return LayerMask(bits_ | 1u << layer); }
  constexpr LayerMask without(int layer) const { return LayerMask(bits_ & ~(1u << layer)); }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr std::uint32_t bits() const { return bits_; }
  constexpr bool operator==(const LayerMask&) const = default;

 private:
  std::uint32_t bits_ = 0;
};

// Which layers collide with which; symmetric. Every pair collides until told otherwise.
class LayerMatrix {
 public:
  LayerMatrix();
  void set_collide(int a, int b, bool collide);
  bool collide(int a, int b) const { return rows_[a].contains(b); }
  // The layers that collide with `layer`.
  LayerMask row(int layer) const { return rows_[layer]; }

 private:
  LayerMask rows_[kLayerCount];
};

}  // namespace engine
