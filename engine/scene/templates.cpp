/*
 * Keeps one object builder per resource path and runs it on request; adding a path again replaces
 * its builder.
 */
#include "engine/scene/templates.h"

#include "engine/core/data_error.h"

namespace engine {

void Templates::add(std::string path, Builder builder) {
  builders_.insert_or_assign(std::move(path), std::move(builder));
}

bool Templates::has(std::string_view path) const { return builders_.find(path) != builders_.end(); }

Object& Templates::build(World& world, std::string_view path, Object* parent) const {
  // The map's std::less<> comparison lets find() take the view directly, without building a string
  // for each lookup.
  const auto it = builders_.find(path);
  if (it == builders_.end()) throw DataError("unknown template '" + std::string(path) + "'");
  return it->second(world, parent);
}

}  // namespace engine
