#pragma once
// A sliding door that the missions open and close. Before its first frame it adds a disabled
// position tween from where the door stands (in its parent's frame) to `to`, 1 second long;
// Open plays it forward, Close backwards, each only when the door is not already that way.
//
// The walk mesh keeps in step through the gate of the door's name: the gate opens as the door
// starts to open (people may head for the room while it slides) and closes as it starts to
// close (nobody is routed through a closing door). A door without a gate of its name, or a
// world without navigation, just slides.

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/tween.h"

class DoorController : public engine::Component {
 public:
  static constexpr float DURATION = 1;  // [Units: s] a full slide

  engine::Vec3 to{0, 0, 0};  // [Units: m] the open position in the parent's frame; scene data
  engine::Weak<engine::ui::PositionTween> tweenPosition;
  bool open = false;  // open or opening

  // Slides to `to`; nothing when open or opening.
  void Open();
  // Slides back to where the door stood; nothing when closed or closing.
  void Close();

  void on_start() override;

 private:
  engine::ui::PositionTween& Tween();
  void SetGate(bool gateOpen);
};
