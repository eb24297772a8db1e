#pragma once
// A sound player on a scene object. The volume is kept even where no audio device exists (the
// headless way), so settings apply the same in every way of running.

#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  // [Limit: 0 to 1]
  float volume() const { return volume_; }
  void set_volume(float volume);

 private:
  float volume_ = 1;
};

}  // namespace engine
