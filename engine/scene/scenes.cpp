/*
 * Keeps one builder per scene index and runs it on the world it is given; adding an index again
 * replaces its builder.
 */
#include "engine/scene/scenes.h"

#include <string>

#include "engine/core/data_error.h"

namespace engine {

void Scenes::add(int index, Builder builder) {
  builders_.insert_or_assign(index, std::move(builder));
}

void Scenes::build(World& world, int index) const {
  const auto it = builders_.find(index);
  if (it == builders_.end()) throw DataError("unknown scene " + std::to_string(index));
  it->second(world);
}

}  // namespace engine
