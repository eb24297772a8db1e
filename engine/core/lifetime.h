#pragma once
// Weak references to engine-owned things. An owner holds a Lifetime; a Weak<T> made from it reads
// as empty from the moment the owner's life ends (destroy is called), even while the memory is
// still there, and after it is freed. Single-threaded by design: no atomics.

#include <memory>

namespace engine {

// The flag shared between an owner and its weak references.
struct LifeFlag {
  bool alive = true;
};

// Owned by anything that hands out weak references to itself.
class Lifetime {
 public:
  Lifetime() : flag_(std::make_shared<LifeFlag>()) {}
  ~Lifetime() { flag_->alive = false; }
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  bool alive() const { return flag_->alive; }
  // Ends the life now; every weak reference reads empty from here on.
  void end() { flag_->alive = false; }
  const std::shared_ptr<LifeFlag>& flag() const { return flag_; }

 private:
  std::shared_ptr<LifeFlag> flag_;
};

// A non-owning reference that reads as null once its target's life has ended.
// T must expose `const Lifetime& lifetime() const`.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* target) : target_(target), flag_(target ? target->lifetime().flag() : nullptr) {}
  Weak(T& target) : Weak(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Weak(const Weak<U>& other) : Weak(static_cast<T*>(other.get())) {}

  // The target, or null when it is gone (or was never set).
  T* get() const { return flag_ && flag_->alive ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Weak& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { *this = Weak(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const LifeFlag> flag_;
};

}  // namespace engine
