#pragma once
// A short hint of the controls over the first mission: how to run, strike, cast and go on
// with a line, with the player's own keys (or the pad's buttons once a pad is in). It shows
// while the HUD's controls do, and goes away for good once the player has run, struck and cast
// a spell.
//
// Costs per frame: a few key tests; the text is made again only when the keys in use change.

#include <string>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

class ControlsHint final : public engine::Component {
 public:
  // Scene data: the hint's text, and the HUD's attack group whose showing the hint follows.
  engine::Weak<engine::ui::Label> text;
  engine::Weak<engine::Object> controls;

  void on_tick() override;

 private:
  void Learn();
  std::string Words(bool pad) const;

  bool ran = false, struck = false, cast = false;
  int shownFor = -1;  // 0 keys, 1 pad: what the text speaks of
};
