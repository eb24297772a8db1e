#pragma once
// The cooldown display of a spell button's widget group: a click on the button (the child
// "Texture") disables it for `duration` seconds of game time, fills the child "Cooldown" with
// the part left and shows the seconds left (rounded half to even, plus one) on the first label
// below, whose parent's parent is the counter shown only meanwhile.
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

  void on_start() override;
  void on_enable() override;
  void on_destroy() override;

 private:
  void Use();
  engine::Routine Cooldown();
  void SetCounterShown(bool shown);

  engine::Weak<engine::ui::Sprite> cooldownSprite;
  engine::Weak<engine::ui::Button> spellButton;
  engine::Weak<engine::ui::Label> label;
  engine::Weak<engine::Object> spriteCounter;
};
