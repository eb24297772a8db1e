#pragma once
// The key or pad button that works a HUD button, on a small cap beside it, for a desktop
// player: the bound key while the keyboard is in use, the pad's button once a pad is plugged
// in. Hidden for good once the screen is touched (a phone has no keys to show).
//
// Costs per frame: a key lookup; the label changes only when what it shows does.

#include <string>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "game/flow/key_bindings.h"

class KeyCap final : public engine::Component {
 public:
  KeyAction action = KeyAction::Attack;
  std::string padButton;  // its name on the pad ("A", "Start")
  engine::Weak<engine::ui::Label> label;

  void on_tick() override;

 private:
  bool touched = false;
  engine::Key shownKey = engine::Key::kUnknown;
};
