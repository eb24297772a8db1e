/*
 * Owns the object trees and takes them apart in two stages. destroy() marks a subtree as gone and
 * queues its top object; remove_destroyed() later runs the closing callbacks, unlinks the queued
 * objects and components, and frees them. Changing scenes uses the same two stages before the new
 * scene is built, so old objects have finished by then.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/frame_system.h"

namespace engine {

World::World(PrefStore& prefs, std::uint64_t seed) : prefs_(prefs), random_(seed) {}

World::~World() {
  // Routines first: their frames may hold references into the objects.
  scheduler_.clear();
  for (auto& root : roots_) destroy(*root);
  remove_destroyed();
}

Object& World::create(std::string name, Object* parent) {
  std::unique_ptr<Object> made(new Object(*this, std::move(name)));
  Object& object = *made;
  if (parent) {
    object.parent_ = parent;
    object.active_in_tree_ = parent->active();
    // A child made under a destroyed parent starts out gone as well, and is freed with the
    // parent's tree.
    if (!parent->alive()) object.lifetime_.end();
    parent->children_.push_back(std::move(made));
  } else {
    roots_.push_back(std::move(made));
  }
  return object;
}

Object& World::instantiate(std::string_view path, Object* parent) {
  return templates_.build(*this, path, parent);
}

void World::destroy(Object& object) {
  // Keeps an object from being queued twice; the second removal would not find it among its
  // siblings.
  if (!object.alive()) return;
  object.release_survivors();
  object.mark_gone();
  doomed_objects_.push_back(&object);
}

void World::keep_across_loads(Object& root) {
  // change_scene() checks the flag on roots only, so a nested object has to become a root first.
  if (root.parent()) root.set_parent(nullptr);
  root.kept_across_loads_ = true;
}

Object* World::find(std::string_view name) const {
  for (const auto& root : roots_) {
    if (!root->alive()) continue;
    if (root->name() == name) return root.get();
    if (Object* found = root->find_descendant(name)) return found;
  }
  return nullptr;
}

void World::load_scene(int index) {
  if (in_frame_) {
    // Loading now would free objects whose callbacks are still running. A later request in the
    // same frame replaces this one.
    requested_scene_ = index;
  } else {
    change_scene(index);
  }
}

void World::change_scene(int index) {
  for (auto& root : roots_)
    if (!root->kept_across_loads_) destroy(*root);
  remove_destroyed();
  for (auto* system : systems_) system->scene_changed();
  // Set before the build, so a builder that asks for scene() gets the new index.
  scene_ = index;
  scenes_.build(*this, index);
}

void World::add_system(FrameSystem& system) { systems_.push_back(&system); }

void World::add_system_after(FrameSystem& system, const FrameSystem& anchor) {
  const auto at = std::find(systems_.begin(), systems_.end(), &anchor);
  // insert() places the system before the given position, hence the + 1; end() must not be stepped
  // past.
  systems_.insert(at == systems_.end() ? at : at + 1, &system);
}

void World::remove_system(FrameSystem& system) { std::erase(systems_, &system); }

void World::registered(Component& component, unsigned callbacks) {
  // `callbacks` is a bit mask, so one component can join several lists; joining order is calling
  // order.
  if (callbacks & kTickCallback) lists_.tick.push_back(&component);
  if (callbacks & kPhysicsCallback) lists_.physics.push_back(&component);
  if (callbacks & kLateTickCallback) lists_.late_tick.push_back(&component);
  pending_start_.push_back(&component);
}

void World::finish_component(Component& c) {
  if (c.finished_) return;
  // Set before the callbacks run, so a component queued both by itself and through its object is
  // finished only once.
  c.finished_ = true;
  if (c.enabled_in_tree_) {
    c.enabled_in_tree_ = false;
    c.on_disable();
  }
  c.on_destroy();
}

void World::finish_object(Object& object) {
  // Indexed loops, because a callback may add components or children, and a growing vector would
  // invalidate iterators.
  for (std::size_t i = 0; i < object.components_.size(); ++i)
    finish_component(*object.components_[i]);
  for (std::size_t i = 0; i < object.children_.size(); ++i) finish_object(*object.children_[i]);
}

void World::remove_destroyed() {
  if (doomed_objects_.empty() && doomed_components_.empty()) return;
  // These hold ownership until the function returns, so the parent links used in the loop and the
  // alive() tests at the end still read valid memory.
  std::vector<std::unique_ptr<Object>> dead_objects;
  std::vector<std::unique_ptr<Component>> dead_components;

  // Callbacks first; an on_destroy may destroy more, which joins this same pass.
  while (!doomed_objects_.empty() || !doomed_components_.empty()) {
    // The batch is moved out so that callbacks can queue more without disturbing the loops below;
    // the outer loop then picks up the additions.
    auto components = std::move(doomed_components_);
    auto objects = std::move(doomed_objects_);
    doomed_components_.clear();
    doomed_objects_.clear();
    for (Component* c : components) {
      finish_component(*c);
      Object& owner = c->object();
      if (!owner.alive()) continue;  // freed with its object
      auto& list = owner.components_;
      const auto it = std::find_if(list.begin(), list.end(),
                                   [c](const auto& p) { return p.get() == c; });
      dead_components.push_back(std::move(*it));
      list.erase(it);
    }
    for (Object* object : objects) {
      finish_object(*object);
      // A parent removed earlier in this pass is still held in dead_objects, so its child list can
      // be used here.
      auto& siblings = object->parent_ ? object->parent_->children_ : roots_;
      const auto it = std::find_if(siblings.begin(), siblings.end(),
                                   [object](const auto& p) { return p.get() == object; });
      dead_objects.push_back(std::move(*it));
      siblings.erase(it);
    }
  }

  // No list may keep a pointer to what is about to be freed.
  const auto gone = [](const Component* c) { return !c->alive(); };
  std::erase_if(lists_.tick, gone);
  std::erase_if(lists_.physics, gone);
  std::erase_if(lists_.late_tick, gone);
  std::erase_if(pending_start_, gone);
}

}  // namespace engine
