#pragma once
// On the point marker: tells its step when the heroine walks into the marker's trigger sphere,
// then removes the marker. Other visitors are ignored.

#include "engine/core/event.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

class PointController final : public engine::Component, public engine::TriggerListener {
 public:
  engine::Slot<> OnPlayerHere;

  void on_trigger_enter(engine::Collider& other) override;
};
