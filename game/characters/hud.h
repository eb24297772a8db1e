#pragma once
// The heads-up display: the joystick, the attack button, the two spell buttons and the
// right-hand menu. It turns the buttons (bound by the layout), the player's keys for the sword
// (held), the first and the second spell (C, Z and X unless bound otherwise), and a game pad's A
// (attack, held), X (first spell) and Y (second spell) into six events; the coin keeper drives
// the heroine from four of them. B and a pad's Back press the shop button of the right-hand
// menu, while it is shown. A spell's
// key presses the spell's button, so it waits for the cooldown as a tap does. Dialogs hide the
// controls; while a dialog line waits for its confirm, the keys and pad buttons do nothing.
//
// Costs per frame: a few key tests.

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/scene/object.h"
#include "engine/scene/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/tween.h"
#include "game/ui/ui_links.h"

namespace engine {
class Input;
}

// The four button events the coin keeper listens to come from HUDButtonEvents.
class HUD final : public engine::Component, public engine::Singleton<HUD>, public HUDButtonEvents {
 public:
  engine::Weak<engine::ui::AlphaTween> alpha;      // fades the display in at start; optional
  engine::Weak<engine::ui::AlphaTween> alphaPink;  // the pink overlay; optional
  engine::Weak<engine::Object> rightMenu, attackButton, spellDoubleButton, spellJumpButton;
  engine::Weak<engine::ui::Joystick> joystick;
  engine::Weak<engine::ui::Button> shopButton;  // in the right-hand menu

  engine::Event<> OnPotionButtonPress, OnTakeButtonPress;

  void AttackButtonPress() { OnAttackButtonPress.raise(); }
  void AttackButtonRelease() { OnAttackButtonRelease.raise(); }
  void SpellButtonClick() { OnSpellButtonClick.raise(); }
  void SpellJumpButtonClick() { OnSpellJumpButtonClick.raise(); }
  void PotionButtonPress() { OnPotionButtonPress.raise(); }
  void TakeButtonPress() { OnTakeButtonPress.raise(); }

  // Shows or hides the controls; the joystick lets go first, so the heroine stops at once.
  void SetActiveUI(bool state);
  // Fades the pink overlay in or out over 0.9 s.
  void SetPinkWidget(bool enabled);
  // Nothing: kept for the NPC dialogs of another layer.
  void SetFreezeWidget(bool) {}

  void on_create() override;
  void on_start() override;
  void on_tick() override;

 private:
  void ReadPads(const engine::Input& input);
  // The attack key or pad button; a release counts only after a press.
  void PressAttackKey();
  void ReleaseAttackKey();
  // Presses the button of the spell group `group`, as its key does.
  void PressSpell(const engine::Weak<engine::Object>& group);
  void PressShop();

  bool attackKeyHeld = false;
};
