#pragma once
// The world: every live scene object, the current scene, the game's time, random source and
// routines, and the frame loop that calls components and subsystems in a fixed order (frame()).
// One world per process; the objects marked to be kept survive scene loads.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/frame_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace engine {

class PrefStore;

class World {
 public:
  // `prefs` must outlive the world.
  explicit World(PrefStore& prefs, std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Runs one frame; `real_seconds` is the real time since the last frame.
  void frame(double real_seconds);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Scheduler& routines() { return scheduler_; }
  PrefStore& prefs() { return prefs_; }
  Templates& templates() { return templates_; }
  Scenes& scenes() { return scenes_; }

  // Makes an empty active object under `parent` (null: a root).
  Object& create(std::string name, Object* parent = nullptr);
  // Builds the template at `path` under `parent`; throws DataError for an unknown path.
  Object& instantiate(std::string_view path, Object* parent = nullptr);
  // Destroys the object and its subtree at the end of the frame; gone for every test at once.
  void destroy(Object& object);
  // Keeps a root object (and its subtree) alive across scene loads.
  void keep_across_loads(Object& root);

  // The first live object named `name`, depth first over the roots; null when none.
  Object* find(std::string_view name) const;
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

  // Loads scene `index` at the end of the current frame, or at once between frames.
  void load_scene(int index);
  // The index of the loaded scene; -1 before the first.
  int scene() const { return scene_; }

  // Subsystems taking part in the frame (physics, navigation, animation, drawing, input).
  // A system must outlive the world or be removed first.
  void add_system(FrameSystem& system);
  // Joins right after `anchor` (at the end when it has not joined), e.g. an input feeder
  // after the platform's poll.
  void add_system_after(FrameSystem& system, const FrameSystem& anchor);
  void remove_system(FrameSystem& system);
  // The added system of type T, or null; how components reach their subsystem.
  template <class T>
  T* system() const {
    for (FrameSystem* s : systems_)
      if (auto* t = dynamic_cast<T*>(s)) return t;
    return nullptr;
  }

 private:
  friend class Object;
  friend class Component;

  struct CallbackLists {
    std::vector<Component*> tick, physics, late_tick;
  };

  void advance_time(double real_seconds);
  void physics_steps();
  void start_pending();
  void tick_all(std::vector<Component*>& list, void (Component::*callback)());
  void remove_destroyed();
  void finish_object(Object& object);
  void finish_component(Component& component);
  void change_scene(int index);
  void registered(Component& component, unsigned callbacks);

  PrefStore& prefs_;
  Time time_;
  Random random_;
  Scheduler scheduler_{time_};
  Templates templates_;
  Scenes scenes_;

  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<FrameSystem*> systems_;
  CallbackLists lists_;
  std::vector<Component*> pending_start_;
  std::vector<Component*> start_scratch_;
  std::vector<Object*> doomed_objects_;
  std::vector<Component*> doomed_components_;
  double physics_accumulator_ = 0;
  int scene_ = -1;
  int requested_scene_ = -1;
  bool in_frame_ = false;
};

}  // namespace engine
