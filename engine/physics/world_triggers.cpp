// Trigger pairs: found in the broad phase's near callback with an exact overlap test, compared with
// the pairs already reported, and told to the listeners on both objects.

#include <algorithm>

#include "engine/physics/trigger_listener.h"
#include "engine/physics/world_bullet.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

// Packs both serials into one sortable number, the trigger's in the high half: trigger 3 and
// visitor 7 give 3 * 2^32 + 7 = 12884901895. The cast must precede the shift, since shifting a
// 32-bit value by 32 is undefined.
std::uint64_t key_of(std::uint32_t trigger, std::uint32_t visitor) {
  return static_cast<std::uint64_t>(trigger) << 32 | visitor;
}

// Tells every enabled listener on `object` while `still()` holds: a listener may end the pair.
template <class Still>
void tell(Object& object, Collider& other, bool enter, const Still& still) {
  const auto& components = object.components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (!still()) return;
    Component* c = components[i].get();
    if (!c->active_and_enabled()) continue;
    auto* listener = dynamic_cast<TriggerListener*>(c);
    if (!listener) continue;
    if (enter) {
      listener->on_trigger_enter(other);
    } else {
      listener->on_trigger_exit(other);
    }
  }
}

}  // namespace

// One of the two slots must be a trigger; when both are, `a` counts as the trigger and `b` as its
// visitor.
void PhysicsWorld::Impl::test_trigger_pair(int a, int b) {
  const bool a_is_trigger = slots[a].role == SlotRole::kTrigger;
  const int trigger = a_is_trigger ? a : b;
  const int visitor = a_is_trigger ? b : a;
  if (!shapes_overlap(*slots[trigger].object, *slots[visitor].object)) return;
  found.push_back({key_of(slots[trigger].serial, slots[visitor].serial), trigger, visitor});
}

// Walks two key-sorted lists side by side: a key only in `tracked` is an exit, only in `found` an
// enter. Tracked {1, 3} against found {3, 5} reports exit 1 and enter 5, and leaves {3, 5}
// tracked, already sorted for the next call.
void PhysicsWorld::Impl::compare_pairs() {
  std::sort(found.begin(), found.end());
  merged.clear();
  reports.clear();
  auto old = tracked.begin();
  auto now = found.begin();
  while (old != tracked.end() || now != found.end()) {
    if (now == found.end() || (old != tracked.end() && old->key < now->key)) {
      reports.push_back({*old++, false});
    } else if (old == tracked.end() || now->key < old->key) {
      reports.push_back({*now, true});
      merged.push_back(*now++);
    } else {
      merged.push_back(*now++);
      ++old;
    }
  }
  tracked.swap(merged);
  found.clear();
}

void PhysicsWorld::Impl::deliver_reports() {
  for (const TriggerReport& report : reports) {
    const TriggerPair pair = report.pair;
    // Checks each slot against the serial it had when the pair was found, so a listener's changes
    // are noticed between calls.
    const auto still = [this, pair] {
      return live(pair.trigger, static_cast<std::uint32_t>(pair.key >> 32)) &&
             live(pair.visitor, static_cast<std::uint32_t>(pair.key));
    };
    if (!still()) continue;
    Collider& trigger = *slots[pair.trigger].collider;
    Collider& visitor = *slots[pair.visitor].collider;
    tell(trigger.object(), visitor, report.enter, still);
    tell(visitor.object(), trigger, report.enter, still);
  }
  reports.clear();
}

// These pairs get no exit report, as compare_pairs() takes exits from `tracked`. Erasing keeps the
// order its merge needs.
void PhysicsWorld::Impl::forget_pairs_of(std::uint32_t serial) {
  std::erase_if(tracked, [serial](const TriggerPair& p) {
    return static_cast<std::uint32_t>(p.key >> 32) == serial ||
           static_cast<std::uint32_t>(p.key) == serial;
  });
}

}  // namespace engine
