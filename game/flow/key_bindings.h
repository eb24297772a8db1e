#pragma once
// The keyboard's actions and the keys the player has bound to them. Each action is stored as a
// key code under "key" + its name and has its own default when absent. A key serves one action
// only: a rebinding to a key another action holds is refused, as is one to a key the windows
// and the game window keep for themselves (arrows, Enter, F3, F11, F12). Besides its bound key,
// moving always answers the arrows and confirming always answers Enter.

#include <array>
#include <optional>
#include <string_view>

#include "engine/platform/keys.h"

namespace engine {
class Input;
class PrefStore;
}  // namespace engine

enum class KeyAction {
  MoveForward, MoveBack, MoveLeft, MoveRight, Attack, SpellStab, SpellJump, Confirm, Pause,
};

struct KeyActionInfo {
  KeyAction action;
  std::string_view prefKey;
  engine::Key fallback;
  std::string_view english;
  std::string_view russian;
};

namespace KeyBindings {

// Every action, in the order the key list shows them.
const std::array<KeyActionInfo, 9>& Actions();
const KeyActionInfo& Info(KeyAction action);

engine::Key Of(const engine::PrefStore& prefs, KeyAction action);
bool WentDown(const engine::Input& input, const engine::PrefStore& prefs, KeyAction action);
bool WentUp(const engine::Input& input, const engine::PrefStore& prefs, KeyAction action);
// Kept for the windows and the game window: never bound to an action.
bool Reserved(engine::Key key);

struct Rebinding {
  bool bound = false;
  bool reserved = false;               // the key is one of the kept ones
  std::optional<KeyAction> heldBy;     // the action that already has the key
};
// Binds `key` to `action`, stores and saves, unless refused (then nothing changes).
Rebinding Rebind(engine::PrefStore& prefs, KeyAction action, engine::Key key);
// Every action back to its default key; stores and saves.
void Reset(engine::PrefStore& prefs);
// Hands the four move keys to the input's pushed direction.
void ApplyMoveKeys(const engine::PrefStore& prefs, engine::Input& input);

}  // namespace KeyBindings
