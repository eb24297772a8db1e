#pragma once
// The "rate the game" control: opens the game's store page, and the game never asks to be
// rated again.

#include "engine/scene/component.h"

class RateApplication : public engine::Component {
 public:
  void RateApp();
};
