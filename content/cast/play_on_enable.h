#pragma once
// Replays the particle systems of its object each time the object is switched on again, which is
// how a hit effect plays (HumanoidSettings::Hit switches it off and on). Being made does not
// play it: a hit effect waits for the first blow.

#include "engine/scene/component.h"

namespace content::cast {

class PlayOnEnable : public engine::Component {
 public:
  void on_enable() override;
  void on_start() override { started_ = true; }

 private:
  bool started_ = false;
};

}  // namespace content::cast
