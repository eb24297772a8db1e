#pragma once
// A component: behaviour attached to a scene object. The world calls its callbacks at fixed
// points of the frame (see World::frame):
//
//   on_create        when added
//   on_enable        when it becomes enabled with its object active (also right after on_create)
//   on_start         once, before its first physics step or frame tick
//   on_physics_step  each physics step of 0.02 s of scaled time
//   on_tick          each frame
//   on_late_tick     each frame after every tick and every animator
//   on_disable       when it stops being enabled and active (also before on_destroy)
//   on_destroy       when removed, at the end of the frame of its removal
//
// Callbacks are public overrides; the world detects at compile time which ones a class has and
// only lists it for those, so an empty callback costs nothing.

#include <memory>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/routine/routine.h"

namespace engine {

class Object;
class Transform;
class World;

class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, its object active in the hierarchy, and not removed.
  bool active_and_enabled() const;
  // False from the moment it or its object is removed.
  bool alive() const { return !gone_; }
  const Lifetime& lifetime() const { return lifetime_; }
  // Removes this component at the end of the frame; it counts as gone at once.
  void remove();

  // Starts a routine owned by this component; it runs at once up to its first wait.
  RoutineHandle start_routine(Routine routine, std::string name = "routine");
  // Ends every routine this component has started.
  void stop_all_routines();

  virtual void on_create() {}
  virtual void on_enable() {}
  virtual void on_start() {}
  virtual void on_physics_step() {}
  virtual void on_tick() {}
  virtual void on_late_tick() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}

 protected:
  Component() = default;

 private:
  friend class Object;
  friend class World;

  void refresh();  // recomputes runs_ and raises on_enable / on_disable on a change
  void mark_gone();

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool gone_ = false;
  bool finished_ = false;         // on_destroy has run
  bool enabled_in_tree_ = false;  // what on_enable / on_disable last told
  bool runs_ = false;             // started, enabled, active and alive: ticked
  Lifetime lifetime_;
  std::shared_ptr<LifeFlag> routine_owner_;
};

// Which frame callbacks a component class overrides.
enum CallbackBits : unsigned {
  kTickCallback = 1u << 0,
  kPhysicsCallback = 1u << 1,
  kLateTickCallback = 1u << 2,
};

template <class T>
constexpr unsigned callbacks_of() {
  unsigned bits = 0;
  if constexpr (!std::is_same_v<decltype(&T::on_tick), void (Component::*)()>) bits |= kTickCallback;
  if constexpr (!std::is_same_v<decltype(&T::on_physics_step), void (Component::*)()>)
    bits |= kPhysicsCallback;
  if constexpr (!std::is_same_v<decltype(&T::on_late_tick), void (Component::*)()>)
    bits |= kLateTickCallback;
  return bits;
}

}  // namespace engine
