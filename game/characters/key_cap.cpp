/*
 * Each frame picks what the cap shows: nothing after a touch, else the pad's button, else the
 * bound key.
 */
#include "game/characters/key_cap.h"

#include "engine/platform/platform_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"

void KeyCap::on_tick() {
  const auto* platform = world().system<engine::PlatformSystem>();
  engine::ui::Label* text = label.get();
  if (!platform || !text) return;
  const engine::Input& input = platform->input();
  touched = touched || !input.touches().empty();
  engine::Object& cap = object();
  if (touched) {
    cap.set_active(false);
    return;
  }
  const engine::Key key = KeyBindings::Of(world().prefs(), action);
  if (input.pads().empty()) {
    // A label still empty is filled even if the key equals shownKey; the pad branch resets
    // shownKey, so unplugging the pad writes the key again.
    if (text->text().empty() || shownKey != key) text->set_text(engine::key_name(key));
    shownKey = key;
  } else if (text->text() != padButton) {
    text->set_text(padButton);
    shownKey = engine::Key::kUnknown;
  }
}
