#pragma once
// In the scene that asks for consent (the menu): opens the privacy notice before the first
// frame until it has been accepted.

#include "engine/scene/component.h"

class PrivacyController : public engine::Component {
 public:
  void on_start() override;
};
