#pragma once
// The sandbox's built-in player, for the headless and offscreen ways: it holds the movement
// keys towards the nearest living enemy (as seen from the camera), holds attack in reach and
// casts a spell now and then; and it sends a new wave once the gym is clear.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Input;
}

namespace app {

class SandboxPilot final : public engine::Component {
 public:
  // `input` must outlive the pilot; `steer` false leaves the heroine to the player.
  SandboxPilot(engine::Input& input, bool steer) : input_(input), steer_(steer) {}

  void on_tick() override;

 private:
  void Steer(engine::Object& heroine, engine::Object* enemy);
  void Cast();
  void Hold(engine::Vec2 push);

  engine::Input& input_;
  bool steer_;
  float clearFor_ = 0;  // [Units: s] since the last enemy fell
  float spellIn_ = 3;   // [Units: s] till the next spell
  int spell_ = 0;
};

}  // namespace app
