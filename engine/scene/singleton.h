#pragma once
// For component classes that others reach through a static Instance(): the first live instance
// registers on creation; a second live instance removes its own component at once.
//
//   class Hud : public engine::Component, public engine::Singleton<Hud> {
//     void on_create() override { if (!claim_instance(*this)) return; ... }
//   };

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class Singleton {
 public:
  // The live instance, or null.
  static T* Instance() { return instance_.get(); }

 protected:
  // True when `self` is now the instance; otherwise `self` has been removed.
  static bool claim_instance(T& self) {
    if (T* live = instance_.get(); live && live != &self) {
      static_cast<Component&>(self).remove();
      return false;
    }
    instance_ = Weak<T>(&self);
    return true;
  }

 private:
  static inline Weak<T> instance_;
};

}  // namespace engine
