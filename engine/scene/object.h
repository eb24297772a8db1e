#pragma once
// A scene object: a node of the scene tree with a name, a tag, a physics layer (0 to 31), an
// active flag, a transform and components. Objects are made and destroyed through the World;
// destroying is deferred to the end of the frame but counts at once for every "still exists"
// test. Children are owned by their parent, roots by the world.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class World;

class Object {
 public:
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  // [Limit: 0 to 31] The physics layer.
  int layer() const { return layer_; }
  void set_layer(int layer);

  bool active_self() const { return active_self_; }
  // Active itself and every parent active.
  bool active() const { return active_in_tree_; }
  void set_active(bool active);

  // False from the moment its destroy is asked for.
  bool alive() const { return lifetime_.alive(); }
  const Lifetime& lifetime() const { return lifetime_; }
  // Shorthand for world().destroy(*this).
  void destroy();
  // Whether it stays when an ancestor is destroyed: it moves to the roots, keeping its world
  // pose (a camera filming a body that goes).
  void set_outlives_parent(bool outlives) { outlives_parent_ = outlives; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  // Moves under `parent` (null: to the roots), keeping the world pose or the local one.
  void set_parent(Object* parent, bool keep_world_pose = true);
  bool is_below(const Object& ancestor) const;
  // The descendant at a slash path of names ("Model/root/pelvis"), or null.
  Object* find(std::string_view path) const;
  // The first descendant named `name`, depth first, or null.
  Object* find_descendant(std::string_view name) const;
  // Names from the root down to this object, joined by slashes.
  std::string path() const;

  // Adds a component of type T, built from `args`; its on_create runs before this returns.
  template <class T, class... Args>
  T& add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component), callbacks_of<T>());
    return ref;
  }
  // The first live component of type T on this object, or null.
  template <class T>
  T* get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return t;
    return nullptr;
  }
  // The first live component of type T on this object or below it, depth first.
  template <class T>
  T* get_in_children() const {
    if (T* t = get<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->get_in_children<T>()) return t;
    return nullptr;
  }
  // Appends every live component of type T on this object and below it, depth first.
  template <class T>
  void get_all_in_children(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) out.push_back(t);
    for (const auto& child : children_) child->get_all_in_children(out);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Component;
  Object(World& world, std::string name);

  void attach(std::unique_ptr<Component> component, unsigned callbacks);
  void refresh_active();  // after a change of own or parent activity
  void mark_gone();       // this object, its components and its subtree
  void release_survivors();  // moves the descendants that outlive their parent to the roots

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_tree_ = true;
  bool kept_across_loads_ = false;
  bool outlives_parent_ = false;
  Transform transform_{*this};
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Lifetime lifetime_;
};

}  // namespace engine
