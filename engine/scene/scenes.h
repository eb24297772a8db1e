#pragma once
// Scenes by index (0 the menu, 1 the game): each index names a builder that fills the world.

#include <functional>
#include <map>

namespace engine {

class World;

class Scenes {
 public:
  using Builder = std::function<void(World&)>;

  void add(int index, Builder builder);
  bool has(int index) const { return builders_.contains(index); }
  // Throws DataError for an unknown index.
  void build(World& world, int index) const;

 private:
  std::map<int, Builder> builders_;
};

}  // namespace engine
