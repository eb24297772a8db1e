/*
 * Listens for two windows closing. When the level-complete window closes, the stored value,
 * mission and pass decide whether a routine waits out a running ad, pauses the game and shows the
 * rating window. When that one closes, the game resumes and the stored value moves on unless an
 * answer has already settled it. `offered` links the two halves.
 */
#include "game/social/rate_offer.h"

#include "engine/platform/ads/ad_network.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/flow/game_controller.h"
#include "game/flow/pref_keys.h"
#include "game/ui/localized_label.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_window_level_complete.h"

bool RateOffer::Offers(int isNeedRate, int mission, int pass) {
  if (isNeedRate == kNeverAgain) return false;
  if (isNeedRate == kOfferedOnce) return true;
  // With no earlier offer stored, mission 3 on pass 1 qualifies; mission 3 on pass 2 or mission 4
  // on pass 1 does not.
  return mission == kFirstMission && pass == 1;
}

int RateOffer::AfterClose(int isNeedRate) {
  // A stored 0 becomes 1 and a stored 1 becomes -1, so the second unanswered close is the last.
  return isNeedRate == kOfferedOnce ? kNeverAgain : kOfferedOnce;
}

void RateOffer::on_create() { claim_instance(*this); }

void RateOffer::on_start() {
  if (UIWindowLevelComplete* complete = UIWindowLevelComplete::Instance()) {
    levelComplete = complete->object().get<engine::ui::Window>();
    if (engine::ui::Window* w = levelComplete.get())
      w->on_hidden.add(this, &RateOffer::LevelCompleteClosed);
  }
  if (engine::ui::Window* w = window.get()) w->on_hidden.add(this, &RateOffer::RateClosed);
}

void RateOffer::on_destroy() {
  if (engine::ui::Window* w = levelComplete.get()) w->on_hidden.remove(this, &RateOffer::LevelCompleteClosed);
  if (engine::ui::Window* w = window.get()) w->on_hidden.remove(this, &RateOffer::RateClosed);
}

void RateOffer::LevelCompleteClosed() {
  const GameController* game = GameController::Instance();
  if (offered || !game || !window.get()) return;
  if (!Offers(world().prefs().get_int(PrefKeys::IS_NEED_RATE), game->counterLevel - 1,
              game->counterHardcore))
    return;
  // Raised before the routine starts, since that may wait for an ad; another close meanwhile
  // starts no second offer.
  offered = true;
  start_routine(Offer(), "rate offer");
}

engine::Routine RateOffer::Offer() {
  // Not over the ad the level-complete window may have asked for.
  co_await engine::until([this] {
    const auto* ads = world().system<engine::ads::AdNetwork>();
    return !ads || !ads->showing();
  });
  // Fetched after the wait, during which the window may have been destroyed; the game is paused
  // only once it is known to exist.
  engine::ui::Window* w = window.get();
  if (!w) co_return;
  if (UIHelper* helper = UIHelper::Instance()) helper->Pause();
  LocalizedLabel::ApplyAll(w->object());
  w->show();
}

void RateOffer::RateClosed() {
  if (!offered) return;
  offered = false;
  if (UIHelper* helper = UIHelper::Instance()) helper->Resume();
  engine::PrefStore& prefs = world().prefs();
  const int isNeedRate = prefs.get_int(PrefKeys::IS_NEED_RATE);
  // An answer has stored -1 by now. AfterClose would turn that into 1 and bring the offer back.
  if (isNeedRate == kNeverAgain) return;
  prefs.set_int(PrefKeys::IS_NEED_RATE, AfterClose(isNeedRate));
  prefs.save();
}
