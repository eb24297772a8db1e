#pragma once
// Notifications. An Event is multicast: listeners are added and removed by identity (an object
// and an operation) and called in order of addition. A raise calls exactly the listeners present
// when it began, even if a listener adds or removes listeners meanwhile; removing an absent
// listener does nothing. A Slot holds at most one operation; calling an empty slot does nothing.
//
// Costs: a raise allocates nothing; add and remove copy the listener list (they are rare).

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  // A member function of `object`; identified by the pair.
  template <class T>
  void add(T* object, void (T::*method)(Args...)) {
    append({object, key_of(method), [object, method](Args... a) { (object->*method)(a...); }});
  }
  template <class T>
  void remove(T* object, void (T::*method)(Args...)) {
    erase(object, key_of(method));
  }
  // Any callable, identified by `owner` and `tag` (so one owner may hold several).
  void add(const void* owner, Function fn, int tag = 0) {
    append({owner, key_of(tag), std::move(fn)});
  }
  void remove(const void* owner, int tag = 0) { erase(owner, key_of(tag)); }

  void raise(Args... args) const {
    if (!listeners_) return;
    const auto snapshot = listeners_;
    for (const Listener& l : *snapshot) l.call(args...);
  }

  bool empty() const { return !listeners_ || listeners_->empty(); }
  std::size_t size() const { return listeners_ ? listeners_->size() : 0; }
  void clear() { listeners_.reset(); }

 private:
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Listener {
    const void* object;
    Key op;
    Function call;
  };

  template <class P>
  static Key key_of(P p) {
    static_assert(sizeof(P) <= sizeof(Key));
    Key key{};
    std::memcpy(key.data(), &p, sizeof(P));
    return key;
  }

  void append(Listener listener) {
    auto next = listeners_ ? std::make_shared<std::vector<Listener>>(*listeners_)
                           : std::make_shared<std::vector<Listener>>();
    next->push_back(std::move(listener));
    listeners_ = std::move(next);
  }

  void erase(const void* object, const Key& op) {
    if (!listeners_) return;
    auto next = std::make_shared<std::vector<Listener>>(*listeners_);
    // Like a multicast delegate: removes the last matching listener only.
    for (auto it = next->rbegin(); it != next->rend(); ++it) {
      if (it->object == object && it->op == op) {
        next->erase(std::next(it).base());
        listeners_ = std::move(next);
        return;
      }
    }
  }

  std::shared_ptr<const std::vector<Listener>> listeners_;
};

template <class... Args>
class Slot {
 public:
  using Function = std::function<void(Args...)>;

  void set(Function fn) { fn_ = std::make_shared<Function>(std::move(fn)); }
  void clear() { fn_.reset(); }
  explicit operator bool() const { return fn_ && *fn_; }

  // Calls the operation, if any. It may replace or clear the slot while it runs.
  void operator()(Args... args) const {
    if (!fn_ || !*fn_) return;
    const auto keep = fn_;
    (*keep)(args...);
  }

 private:
  std::shared_ptr<Function> fn_;
};

}  // namespace engine
