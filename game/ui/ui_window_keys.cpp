/*
 * Lets the player rebind keys through a small state machine held in `listening`. Listen sets the
 * waiting action, on_tick looks for a key that went down, and Take passes it to KeyBindings and
 * clears the wait only on success. Open, Close, Reset and Back also end the wait. The bindings
 * themselves live in the preference store, and ShowKeys reads them from there again after each
 * change.
 */
#include "game/ui/ui_window_keys.h"

#include <string>

#include "engine/platform/platform_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/ui/localized_label.h"

namespace {

std::string Name(const engine::PrefStore& prefs, KeyAction action) {
  return engine::key_name(KeyBindings::Of(prefs, action));
}

}  // namespace

void UIWindowKeys::on_create() {
  // A copy that fails the claim keeps `window` empty, so it connects no back handler and IsOpen
  // stays false.
  if (!claim_instance(*this)) return;
  window = object().get<engine::ui::Window>();
}

void UIWindowKeys::on_start() {
  if (engine::ui::Window* w = window.get()) w->on_back.add(this, &UIWindowKeys::Back);
}

void UIWindowKeys::on_destroy() {
  if (engine::ui::Window* w = window.get()) w->on_back.remove(this, &UIWindowKeys::Back);
}

void UIWindowKeys::Open() {
  listening.reset();
  LocalizedLabel::ApplyAll(object());
  Say("Click an action, then press its new key.", "Нажми на действие, потом его новую клавишу.");
  ShowKeys();
  if (engine::ui::Window* w = window.get()) w->show();
}

void UIWindowKeys::Close() {
  listening.reset();
  if (engine::ui::Window* w = window.get()) w->hide();
}

bool UIWindowKeys::IsOpen() const {
  const engine::ui::Window* w = window.get();
  return w && w->open();
}

void UIWindowKeys::Back() {
  // While an action waits, the first back press only ends the wait; the next one closes the
  // window.
  if (!listening) return Close();
  listening.reset();
  Say("Nothing changed.", "Ничего не изменилось.");
}

void UIWindowKeys::Listen(KeyAction action) {
  if (listening == action) return;  // the confirm that chose the row
  // Choosing another row during a wait simply moves the wait to that action.
  listening = action;
  listenedThisFrame = true;
  const KeyActionInfo& info = KeyBindings::Info(action);
  Say("Press the new key for " + std::string(info.english) + " (Esc: keep it).",
      "Нажми новую клавишу: " + std::string(info.russian) + " (Esc: оставить).");
}

void UIWindowKeys::Reset() {
  listening.reset();
  KeyBindings::Reset(world().prefs());
  // Runs after the store is reset, so the input receives the default move keys and not the old
  // ones.
  if (auto* platform = world().system<engine::PlatformSystem>())
    KeyBindings::ApplyMoveKeys(world().prefs(), platform->input());
  ShowKeys();
  Say("Every key is back to its default.", "Все клавиши снова как были.");
}

void UIWindowKeys::on_tick() {
  // Read and cleared ahead of the early returns, so exactly one tick is skipped: the first on_tick
  // after Listen clears the flag, the second starts looking for a key.
  const bool fresh = listenedThisFrame;
  listenedThisFrame = false;
  const auto* platform = world().system<engine::PlatformSystem>();
  if (!listening || fresh || !platform) return;
  const engine::Input& input = platform->input();
  // If two keys go down in the same frame, the lower code is taken and the other ignored.
  for (int code = 1; code < engine::kKeyCount; ++code) {
    const auto key = static_cast<engine::Key>(code);
    // Escape is the window's back key, already answered.
    if (key == engine::Key::kEscape || !input.went_down(key)) continue;
    Take(key);
    return;
  }
}

void UIWindowKeys::Take(engine::Key key) {
  // Requires a waiting action, which on_tick has checked; dereferencing an empty optional would be
  // undefined.
  const KeyAction action = *listening;
  engine::PrefStore& prefs = world().prefs();
  const KeyBindings::Rebinding result = KeyBindings::Rebind(prefs, action, key);
  const std::string name = engine::key_name(key);
  // Both refusals return with `listening` still set, so the player can press another key without
  // choosing the row again.
  if (result.reserved) {
    Say(name + " is kept for the menus and the window; choose another key.",
        name + " занята меню и окном; выбери другую клавишу.");
    return;
  }
  if (result.heldBy) {
    const KeyActionInfo& holder = KeyBindings::Info(*result.heldBy);
    Say(name + " is already the key for " + std::string(holder.english) + ".",
        name + " уже занята: " + std::string(holder.russian) + ".");
    return;
  }
  // From here the key is bound. The wait ends, the move keys are passed on to the input, and the
  // labels are read anew.
  listening.reset();
  if (auto* platform = world().system<engine::PlatformSystem>())
    KeyBindings::ApplyMoveKeys(prefs, platform->input());
  ShowKeys();
  const KeyActionInfo& info = KeyBindings::Info(action);
  Say(std::string(info.english) + ": " + name, std::string(info.russian) + ": " + name);
}

void UIWindowKeys::ShowKeys() {
  const engine::PrefStore& prefs = world().prefs();
  for (const Row& row : rows)
    if (engine::ui::Label* label = row.key.get()) label->set_text(Name(prefs, row.action));
}

void UIWindowKeys::Say(const std::string& english, const std::string& russian) {
  // The language is asked for at each message, so a change of language shows from the next message
  // on.
  if (engine::ui::Label* label = message.get())
    label->set_text(LocalizedLabel::IsEnglish() ? english : russian);
}
