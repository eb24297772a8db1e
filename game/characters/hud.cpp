#include "game/characters/hud.h"

#include "engine/platform/platform_system.h"
#include "engine/scene/world.h"
#include "game/flow/key_bindings.h"
#include "game/missions/ui_dialog_controller.h"
#include "game/ui/ui_spell.h"

namespace {
constexpr float kPinkSeconds = 0.9f;  // [Units: s]
}

void HUD::on_create() {
  if (!claim_instance(*this)) return;
  // Looked up at each use, so the slot reads empty once this display is gone.
  UILinks::Hud = []() -> HUDButtonEvents* { return HUD::Instance(); };
}

void HUD::on_start() {
  if (engine::ui::AlphaTween* fade = alpha.get()) fade->play_backwards();
}

void HUD::on_tick() {
  const auto* platform = world().system<engine::PlatformSystem>();
  if (!platform) return;
  const engine::Input& input = platform->input();
  // A line asks to be read: the fight keys wait for its confirm, and an attack held into it
  // ends. The controls come back later, but a fight may start right after the line.
  const UIDialogController* panel = UIDialogController::Instance();
  if (panel && panel->IsLineShown()) {
    if (attackKeyHeld) ReleaseAttackKey();
    return;
  }
  const engine::PrefStore& prefs = world().prefs();
  if (KeyBindings::WentDown(input, prefs, KeyAction::Attack)) PressAttackKey();
  if (KeyBindings::WentUp(input, prefs, KeyAction::Attack)) ReleaseAttackKey();
  if (KeyBindings::WentDown(input, prefs, KeyAction::SpellStab)) PressSpell(spellDoubleButton);
  if (KeyBindings::WentDown(input, prefs, KeyAction::SpellJump)) PressSpell(spellJumpButton);
  if (input.went_down(engine::Key::kB)) PressShop();
  ReadPads(input);
}

void HUD::ReadPads(const engine::Input& input) {
  using engine::PadButton;
  for (const engine::Pad& pad : input.pads()) {
    if (pad.button_went_down(PadButton::kA)) PressAttackKey();
    if (pad.button_went_up(PadButton::kA)) ReleaseAttackKey();
    if (pad.button_went_down(PadButton::kX)) PressSpell(spellDoubleButton);
    if (pad.button_went_down(PadButton::kY)) PressSpell(spellJumpButton);
    if (pad.button_went_down(PadButton::kBack)) PressShop();
  }
}

void HUD::PressAttackKey() {
  attackKeyHeld = true;
  AttackButtonPress();
}

void HUD::ReleaseAttackKey() {
  if (!attackKeyHeld) return;
  attackKeyHeld = false;
  AttackButtonRelease();
}

void HUD::PressSpell(const engine::Weak<engine::Object>& group) {
  engine::Object* o = group.get();
  if (UISpell* spell = o ? o->get<UISpell>() : nullptr) spell->Press();
}

void HUD::PressShop() {
  // Only while the menu shows it: a hidden button is no way into the shop.
  if (engine::ui::Button* b = shopButton.get()) b->click();
}

void HUD::SetActiveUI(bool state) {
  engine::ui::Joystick* stick = joystick.get();
  if (stick) stick->Reset();
  if (stick && stick->object().parent()) stick->object().parent()->set_active(state);
  for (const auto* group : {&attackButton, &spellDoubleButton, &spellJumpButton, &rightMenu})
    if (engine::Object* o = group->get()) o->set_active(state);
}

void HUD::SetPinkWidget(bool enabled) {
  engine::ui::AlphaTween* pink = alphaPink.get();
  if (!pink) return;
  pink->duration = kPinkSeconds;
  pink->play(enabled);
}
