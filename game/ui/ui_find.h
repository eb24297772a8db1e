#pragma once
// Finding the widgets of a window by their path below its object. A missing one is a fault of
// the scene data: it is logged with its path, and the window goes on without it.

#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/object.h"

template <class T>
T* UIFind(const engine::Object& root, std::string_view path) {
  const engine::Object* at = root.find(path);
  T* found = at ? at->get<T>() : nullptr;
  if (!found) engine::log_error("no widget at ", root.path(), "/", path);
  return found;
}
