/*
 * Keeps the chosen star count and turns an answer into a stored mark, with a store visit first if
 * the count is high enough. Rate ends in NoRate, so both write the mark.
 */
#include "game/social/rate_game.h"

#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/flow/pref_keys.h"
#include "game/social/open_link.h"

void RateGame::SetStars(int current) {
  for (int i = 0; i < static_cast<int>(starsTween.size()); ++i) {
    engine::ui::Tween* star = starsTween[i].get();
    if (!star) continue;
    // `current` counts from zero: 2 lights stars 0 to 2 and makes the count 3.
    if (i > current) {
      star->play_forward();
    } else {
      star->play_backwards();
    }
  }
  count_stars = current + 1;
}

void RateGame::Rate() {
  if (count_stars >= kStoreStars) OpenStorePage(world());
  NoRate();
}

void RateGame::NoRate() { NeverAskAgain(world().prefs()); }

void RateGame::NeverAskAgain(engine::PrefStore& prefs) {
  prefs.set_int(PrefKeys::IS_NEED_RATE, -1);
  prefs.save();
}
