#include "game/ui/ui_window_privacy.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/flow/pref_keys.h"
#include "game/ui/localized_label.h"

void UIWindowPrivacy::on_create() {
  if (!claim_instance(*this)) return;
  window = object().get<engine::ui::Window>();
}

void UIWindowPrivacy::Show() {
  LocalizedLabel::ApplyAll(object());
  if (auto* w = window.get()) w->show();
}

void UIWindowPrivacy::Accept() {
  // Saved now: an acceptance lost to a game closed right after would be a choice ignored.
  world().prefs().set_int(PrefKeys::PRIVACY, 1);
  world().prefs().save();
}
