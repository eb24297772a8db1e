/*
 * Resolves game actions to keyboard keys through a fixed table of defaults and the preference
 * store. WentDown and WentUp look the key up on every call, so a changed binding works at once.
 * The move direction is different: ApplyMoveKeys hands the input the keys as they are at that
 * moment, so it has to be called again after Rebind or Reset changes a move key.
 */
#include "game/flow/key_bindings.h"

#include "engine/platform/input.h"
#include "engine/store/pref_store.h"

namespace KeyBindings {

using engine::Key;

const std::array<KeyActionInfo, 9>& Actions() {
  static const std::array<KeyActionInfo, 9> actions{{
      {KeyAction::MoveForward, "keyMoveForward", Key::kW, "Run forward", "Бежать вперёд"},
      {KeyAction::MoveBack, "keyMoveBack", Key::kS, "Run back", "Бежать назад"},
      {KeyAction::MoveLeft, "keyMoveLeft", Key::kA, "Run left", "Бежать влево"},
      {KeyAction::MoveRight, "keyMoveRight", Key::kD, "Run right", "Бежать вправо"},
      {KeyAction::Attack, "keyAttack", Key::kC, "Sword (hold)", "Меч (держать)"},
      {KeyAction::SpellStab, "keySpellStab", Key::kZ, "First spell", "Первое заклинание"},
      {KeyAction::SpellJump, "keySpellJump", Key::kX, "Second spell", "Второе заклинание"},
      {KeyAction::Confirm, "keyConfirm", Key::kSpace, "Next line", "Дальше"},
      {KeyAction::Pause, "keyPause", Key::kEscape, "Pause", "Пауза"},
  }};
  return actions;
}

const KeyActionInfo& Info(KeyAction action) {
  // The enum value is the index, so the rows of Actions() must stay in the order of KeyAction.
  return Actions()[static_cast<std::size_t>(action)];
}

Key Of(const engine::PrefStore& prefs, KeyAction action) {
  const KeyActionInfo& info = Info(action);
  const int code = prefs.get_int(info.prefKey, static_cast<int>(info.fallback));
  // A stored code of 0, below 0 or from kKeyCount up gives the default, so a damaged value still
  // leaves the action with a key.
  return code > 0 && code < engine::kKeyCount ? static_cast<Key>(code) : info.fallback;
}

bool WentDown(const engine::Input& input, const engine::PrefStore& prefs, KeyAction action) {
  return input.went_down(Of(prefs, action));
}

bool WentUp(const engine::Input& input, const engine::PrefStore& prefs, KeyAction action) {
  return input.went_up(Of(prefs, action));
}

bool Reserved(Key key) {
  switch (key) {
    case Key::kUnknown: case Key::kUp: case Key::kDown: case Key::kLeft: case Key::kRight:
    case Key::kReturn: case Key::kF3: case Key::kF11: case Key::kF12:
      return true;
    default:
      return false;
  }
}

Rebinding Rebind(engine::PrefStore& prefs, KeyAction action, Key key) {
  Rebinding result;
  if (Reserved(key)) {
    result.reserved = true;
    return result;
  }
  for (const KeyActionInfo& other : Actions()) {
    // Keys are compared as Of resolves them, so defaults that were never stored count too: with an
    // empty store, binding Attack to kW stops at MoveForward. The action's own present key passes
    // and is stored again.
    if (other.action == action || Of(prefs, other.action) != key) continue;
    result.heldBy = other.action;
    return result;
  }
  prefs.set_int(Info(action).prefKey, static_cast<int>(key));
  prefs.save();
  result.bound = true;
  return result;
}

void Reset(engine::PrefStore& prefs) {
  // Needs no check for clashes, since the nine defaults all differ.
  for (const KeyActionInfo& info : Actions())
    prefs.set_int(info.prefKey, static_cast<int>(info.fallback));
  prefs.save();
}

void ApplyMoveKeys(const engine::PrefStore& prefs, engine::Input& input) {
  input.set_move_keys({Of(prefs, KeyAction::MoveForward), Of(prefs, KeyAction::MoveBack),
                       Of(prefs, KeyAction::MoveLeft), Of(prefs, KeyAction::MoveRight)});
}

}  // namespace KeyBindings
