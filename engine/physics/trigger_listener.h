#pragma once
// What a component implements to hear trigger reports. When a collider enters or leaves a trigger,
// every enabled component implementing TriggerListener on the trigger's object and on the
// visitor's object is told, each with the other collider.
//
// Reports come after each physics step's simulation, one entry per pair until the pair parts.
// A collider that is disabled or destroyed (or whose trigger is) ends its pairs silently: no exit,
// and never a report naming it afterwards. A pair whose layers stop meeting (a layer or matrix
// change) reports its exit. A collider that is already inside a trigger when the pair comes to
// be (either is made or enabled, or their layers start to meet) reports its entry at the next
// step: a new trigger sees what already stands inside it.
// Listeners may change the world freely: enable, disable, destroy, add colliders.

namespace engine {

class Collider;

class TriggerListener {
 public:
  virtual void on_trigger_enter(Collider& other) { (void)other; }
  virtual void on_trigger_exit(Collider& other) { (void)other; }

 protected:
  ~TriggerListener() = default;
};

}  // namespace engine
