/*
 * Keeps a component's flags in step with its object and ties its routines to its life. Changes of
 * enabled state or object activity meet in refresh, which calls on_enable or on_disable only when
 * the combined state changes. Removal marks the component first and leaves the rest to the world.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

Component::~Component() {
  if (routine_owner_) routine_owner_->alive = false;
}

Transform& Component::transform() const { return object_->transform(); }

World& Component::world() const { return object_->world(); }

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  refresh();
}

bool Component::active_and_enabled() const { return enabled_ && !gone_ && object_->active(); }

void Component::refresh() {
  if (gone_) return;  // a removed component hears nothing more but its on_disable / on_destroy
  const bool should = enabled_ && object_->active();
  runs_ = should && started_;
  if (should == enabled_in_tree_) return;
  // Stored before the callback, so a set_enabled made inside it is compared with the new state.
  enabled_in_tree_ = should;
  if (should) {
    on_enable();
  } else {
    on_disable();
  }
}

void Component::mark_gone() {
  if (gone_) return;
  gone_ = true;
  runs_ = false;
  lifetime_.end();
  if (routine_owner_) routine_owner_->alive = false;
}

void Component::remove() {
  if (gone_) return;
  mark_gone();
  world().doomed_components_.push_back(this);
}

RoutineHandle Component::start_routine(Routine routine, std::string name) {
  if (gone_) return {};
  if (!routine_owner_) routine_owner_ = std::make_shared<LifeFlag>();
  return world().routines().start(std::move(routine), routine_owner_, std::move(name));
}

void Component::stop_all_routines() {
  if (!routine_owner_) return;
  routine_owner_->alive = false;
  // A later start_routine makes a fresh flag; the old routines keep the dead one and are freed at
  // their next pass.
  routine_owner_.reset();
}

}  // namespace engine
