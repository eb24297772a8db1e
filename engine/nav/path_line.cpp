/*
 * Keeps the corners from this object to a weakly held target current: show() queries at once,
 * on_tick() repeats it whenever refresh_interval has built up, and hide() or the target's
 * destruction empties the line.
 */
#include "engine/nav/path_line.h"

#include "engine/nav/navigation_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void PathLine::show(Object& target) {
  target_ = Weak<Object>(target);
  refresh();
}

void PathLine::hide() {
  target_.reset();
  count_ = 0;
  complete_ = false;
}

void PathLine::on_tick() {
  if (!target_) {
    if (count_ > 0) hide();  // the target was destroyed
    return;
  }
  since_refresh_ += world().time().delta;
  if (since_refresh_ >= refresh_interval) refresh();
}

void PathLine::refresh() {
  since_refresh_ = 0;
  // Emptied before the checks, so a missing system, mesh or target leaves no stale corners.
  count_ = 0;
  complete_ = false;
  const NavigationSystem* navigation = world().system<NavigationSystem>();
  const WalkMesh* mesh = navigation ? navigation->walk_mesh() : nullptr;
  if (!mesh || !target_) return;
  const PathResult path =
      mesh->find_path(transform().position(), target_->transform().position(), corners_);
  count_ = path.corner_count;
  complete_ = path.complete;
}

}  // namespace engine
