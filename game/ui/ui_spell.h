#pragma once
// The cooldown display of a spell button's widget group: a click on the button (the child
// "Texture") disables it for `duration` seconds of game time, fills the child "Cooldown" with
// the part left and shows the seconds left (rounded half to even, plus one) on the first label
// below, whose parent's parent is the counter shown only meanwhile. The spell's key or pad button
// goes through the same button, so it waits for the cooldown too.
//
// Costs: one routine step per frame while cooling down.

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class UISpell final : public engine::Component {
 public:
  int duration = 5;            // [Units: s] [Limit: >= 0]
  float startTime = 0;         // [Units: s of game time] when the last cooldown began
  float RemainingTime = 0;     // [Units: s]
  float RemainingTimePct = 0;  // 1 down to 0

  // The spell's key or pad button: clicks the button as a tap would, also while the controls
  // are hidden (they come back after a dialog later than the fight may start); nothing while
  // it cools down.
  void Press();

  void on_start() override;
  void on_enable() override;
  void on_destroy() override;

 private:
  // Finds the group's widgets, once: before the first frame, or at the first key press while
  // the group was hidden from the start.
  void SetUp();
  void Use();
  engine::Routine Cooldown();
  void SetCounterShown(bool shown);

  engine::Weak<engine::ui::Sprite> cooldownSprite;
  engine::Weak<engine::ui::Button> spellButton;
  engine::Weak<engine::ui::Label> label;
  engine::Weak<engine::Object> spriteCounter;
  bool setUp = false;
};
