/*
 * Keeps the scene tree consistent as objects move, switch on and off, gain components and go.
 * Activity and removal spread from parent to children: refresh_active passes on only a change,
 * while mark_gone reaches the whole subtree still attached. A move between owners goes through
 * set_parent, which release_survivors uses too.
 */
#include "engine/scene/object.h"

#include <cassert>

#include "engine/scene/world.h"

namespace engine {

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Object::~Object() = default;

void Object::set_layer(int layer) {
  assert(layer >= 0 && layer < 32);
  layer_ = layer;
}

void Object::destroy() { world_->destroy(*this); }

void Object::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  refresh_active();
}

void Object::refresh_active() {
  const bool now = active_self_ && (!parent_ || parent_->active_in_tree_);
  // An unchanged result ends the walk: a child switched off itself shields its subtree when the
  // parent switches on.
  if (now == active_in_tree_) return;
  active_in_tree_ = now;
  // By index: on_enable and on_disable may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refresh();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refresh_active();
}

bool Object::is_below(const Object& ancestor) const {
  for (const Object* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

void Object::set_parent(Object* parent, bool keep_world_pose) {
  if (parent == parent_) return;
  assert(parent != this && (!parent || !parent->is_below(*this)) && "a cycle in the scene tree");
  // Read before the move, while the object still hangs under its old parent.
  const Vec3 position = transform_.position();
  const Quat rotation = transform_.rotation();
  const Vec3 scale = transform_.lossy_scale();

  auto& from = parent_ ? parent_->children_ : world_->roots_;
  auto& to = parent ? parent->children_ : world_->roots_;
  for (auto it = from.begin(); it != from.end(); ++it) {
    if (it->get() == this) {
      to.push_back(std::move(*it));
      from.erase(it);
      break;
    }
  }
  parent_ = parent;

  if (keep_world_pose) {
    transform_.set_pose(position, rotation);
    const Vec3 parent_scale = parent ? parent->transform_.lossy_scale() : Vec3(1);
    // A world scale of 2 under a parent of scale 4 gives a local scale of 0.5.
    transform_.set_local_scale(scale / parent_scale);
  }
  // The new parent may differ in activity from the old one.
  refresh_active();
}

Object* Object::find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // "Model/root" gives the name "Model" and leaves "root"; the next round leaves nothing. Empty
    // names are skipped, so doubled slashes do not matter, and an empty path returns this object.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty()) continue;
    const Object* next = nullptr;
    for (const auto& child : at->children_) {
      // Only the first live match is followed; a later sibling of the same name is not tried if
      // the rest of the path fails.
      if (child->alive() && child->name_ == name) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Object*>(at);
}

Object* Object::find_descendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (!child->alive()) continue;
    // Tested before its descendants, and those before the next sibling.
    if (child->name_ == name) return child.get();
    if (Object* found = child->find_descendant(name)) return found;
  }
  return nullptr;
}

std::string Object::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

void Object::attach(std::unique_ptr<Component> component, unsigned callbacks) {
  Component& c = *component;
  // Set only now, so a component's constructor cannot use object() or world() yet; on_create can.
  c.object_ = this;
  components_.push_back(std::move(component));
  if (!alive()) {
    c.mark_gone();  // added to an object on its way out: freed with it, never called
    c.finished_ = true;
    return;
  }
  world_->registered(c, callbacks);
  c.on_create();
  c.refresh();
}

void Object::release_survivors() {
  // By index from the end: a survivor leaves this list as it moves.
  for (std::size_t i = children_.size(); i-- > 0;) {
    // Erasing at i shifts only later children, which are already handled. A survivor takes its own
    // subtree along unexamined.
    Object& child = *children_[i];
    if (child.outlives_parent_)
      child.set_parent(nullptr, true);
    else
      child.release_survivors();
  }
}

// Makes no exception for outlives_parent_, so survivors have to be moved out beforehand.
void Object::mark_gone() {
  if (!alive()) return;
  lifetime_.end();
  for (auto& c : components_) c->mark_gone();
  for (auto& child : children_) child->mark_gone();
}

}  // namespace engine
