/*
 * Shows the privacy window at start while the stored value is 0, if there is a window instance to
 * show.
 */
#include "game/ui/privacy_controller.h"

#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/flow/pref_keys.h"
#include "game/ui/ui_window_privacy.h"

void PrivacyController::on_start() {
  if (world().prefs().get_int(PrefKeys::PRIVACY) != 0) return;
  if (UIWindowPrivacy* privacy = UIWindowPrivacy::Instance()) privacy->Show();
}
