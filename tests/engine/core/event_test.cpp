/*
 * Raises events to recorders that append to a shared list, which shows who was called and in which
 * order. A listener is identified by its object together with a method or a key, and each raise
 * works on the listeners present when it began. A slot holds a single operation instead, replaced
 * by each set.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Recorder {
  std::vector<std::string>* calls;
  std::string name;
  // Needed only by HearAndLeave; recorders that just Hear may leave it null.
  engine::Event<int>* event = nullptr;
  void Hear(int value) { calls->push_back(name + std::to_string(value)); }
  void HearAndLeave(int value) {
    Hear(value);
    event->remove(this, &Recorder::HearAndLeave);
  }
};

TEST(Event, CallsListenersInOrderOfAddition) {
  std::vector<std::string> calls;
  Recorder a{&calls, "a"}, b{&calls, "b"};
  engine::Event<int> event;
  event.add(&b, &Recorder::Hear);
  event.add(&a, &Recorder::Hear);
  event.raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"b1", "a1"}));
}

TEST(Event, RaiseReachesEveryListenerPresentAtItsStartEvenWhenTheyLeave) {
  std::vector<std::string> calls;
  engine::Event<int> event;
  Recorder a{&calls, "a", &event}, b{&calls, "b", &event};
  event.add(&a, &Recorder::HearAndLeave);
  event.add(&b, &Recorder::Hear);
  // `a` also removes `b` while the raise runs; both are still called this time.
  event.add(&a, [&](int) { event.remove(&b, &Recorder::Hear); }, 1);
  event.raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
  calls.clear();
  // Only the listener that removes b is left, and removing b again changes nothing.
  event.raise(2);
  EXPECT_TRUE(calls.empty());
}

TEST(Event, ListenerAddedDuringRaiseIsCalledFromTheNextRaise) {
  std::vector<std::string> calls;
  Recorder late{&calls, "late"};
  engine::Event<int> event;
  event.add(&calls, [&](int) { event.add(&late, &Recorder::Hear); });
  event.raise(1);
  EXPECT_TRUE(calls.empty());
  // This raise adds late a second time, but that entry would be heard only from a third raise,
  // hence a single late2.
  event.raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"late2"}));
}

TEST(Event, RemovesByObjectAndOperationAndIgnoresAbsentListeners) {
  std::vector<std::string> calls;
  Recorder a{&calls, "a"}, b{&calls, "b"};
  engine::Event<int> event;
  event.add(&a, &Recorder::Hear);
  event.add(&b, &Recorder::Hear);
  event.remove(&a, &Recorder::HearAndLeave);  // another operation of the same object
  event.remove(&calls, 7);                    // never added
  event.remove(&a, &Recorder::Hear);
  event.raise(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"b3"}));
}

TEST(Event, EmptyEventAndEmptySlotDoNothing) {
  engine::Event<> event;
  event.raise();
  engine::Slot<int> slot;
  EXPECT_FALSE(slot);
  slot(4);
}

TEST(Slot, HoldsOneOperationAndMayReplaceItselfWhileCalled) {
  engine::Slot<> slot;
  int first = 0, second = 0;
  slot.set([&] { ++second; });
  // Replaces the operation set above, which therefore never runs. The one count in second comes
  // from the inner set, one call later.
  slot.set([&] {
    ++first;
    slot.set([&] { ++second; });
  });
  slot();
  slot();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

}  // namespace
