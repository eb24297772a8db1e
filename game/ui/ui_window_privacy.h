#pragma once
// The privacy notice: what the game keeps on this computer and where. Accept stores "privacy"
// = 1 and saves the store at once, so that a player who accepts and closes the game straight
// away is not asked again. Hiding the window after the acceptance is the button's binding.

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "engine/ui/window.h"

class UIWindowPrivacy : public engine::Component, public engine::Singleton<UIWindowPrivacy> {
 public:
  // The kit window on the same object (made before this component).
  engine::Weak<engine::ui::Window> window;

  // Shows the notice in the game's language, with its fade.
  void Show();
  void Accept();

  void on_create() override;
};
