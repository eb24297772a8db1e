/*
 * Keeps the coin balance in memory, with the label and the preference store following it. on_start
 * loads and shows the balance before it subscribes to the HUD's buttons; later changes pass
 * through a 64-bit sum and a clamp. The windows' pauses share one counter that decides when the
 * time scale returns to 1.
 */
#include "game/ui/ui_helper.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/flow/game_controller.h"
#include "game/flow/pref_keys.h"
#include "game/flow/stored_range.h"
#include "game/ui/game_sounds.h"
#include "game/ui/ui_links.h"

namespace {

// q and one truncated digit of `count` in units of `unit`, then the suffix.
std::string Short(std::int64_t count, std::int64_t unit, const char* suffix) {
  const std::int64_t q = count / unit;
  // The rest is divided by a tenth of the unit: for 2,750,000 in millions, q is 2, the rest
  // 750,000 and d 7, giving "2,7 M".
  const std::int64_t d = (count - q * unit) / (unit / 10);
  return std::to_string(q) + "," + std::to_string(d) + " " + suffix;
}

}  // namespace

std::string UIHelper::GetShortValue(std::int64_t count) {
  if (count >= 1'000'000'000) return Short(count, 1'000'000'000, "B");
  if (count >= 1'000'000) return Short(count, 1'000'000, "M");
  // Negative counts also end here and are printed in full.
  if (count < 1'000) return std::to_string(count);
  return Short(count, 1'000, "K");
}

void UIHelper::on_create() {
  claim_instance(*this);
}

void UIHelper::on_start() {
  const engine::Object* parent = object().parent();
  if (!coinsLabelPath.empty()) {
    engine::Object* holder = parent ? parent->find(coinsLabelPath) : nullptr;
    coinsLabel = holder ? holder->get<engine::ui::Label>() : nullptr;
    // A missing parent is logged like a missing label; the balance still works without one.
    if (!coinsLabel) engine::log_error("UIHelper: no coin label at ", coinsLabelPath);
  }
  coins = StoredInRange(world().prefs(), PrefKeys::COINS, 0, 0, std::numeric_limits<int>::max());
  ShowCoins();

  HUDButtonEvents* hud = UILinks::Hud ? UILinks::Hud() : nullptr;
  if (!hud) return;
  // The handlers look up their links when pressed, not now, so a link may be set or replaced after
  // this start.
  hud->OnAttackButtonPress.add(this, [] {
    if (UILinks::SetAttackPressed) UILinks::SetAttackPressed(true);
  });
  hud->OnAttackButtonRelease.add(this, [] {
    if (UILinks::SetAttackPressed) UILinks::SetAttackPressed(false);
  });
  hud->OnSpellButtonClick.add(this, [] { UILinks::Call(UILinks::AttackSpellStab); });
  hud->OnSpellJumpButtonClick.add(this, [] { UILinks::Call(UILinks::AttackSpellJump); });
}

void UIHelper::on_tick() {
  if (!INIT_PLAY_PREFS) return;
  world().prefs().wipe();
  OnPlayServiceLoad.raise();
  // Cleared so that the wipe runs once for each time the switch is set.
  INIT_PLAY_PREFS = false;
}

void UIHelper::ShowCoins() {
  if (engine::ui::Label* label = coinsLabel.get()) label->set_text(GetShortValue(coins));
}

namespace {

// The balance stops at the ends of its range instead of wrapping.
int Clamped(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  // Callers must widen before they add or multiply: 2,147,483,647 + 300 then stops at
  // 2,147,483,647, where an int sum would overflow first.
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

void UIHelper::AddCoin(int coinsToAdd) {
  coins = Clamped(static_cast<std::int64_t>(coins) + coinsToAdd);
  // A zero or negative amount is silent, but is still shown and stored.
  if (coinsToAdd > 0) GameSounds::Play(world(), "Coins");
  ShowCoins();
  world().prefs().set_int(PrefKeys::COINS, coins);
}

bool UIHelper::TryBuyItem(int cost) {
  // A cost equal to the balance passes and leaves 0. After true the coins are gone from memory,
  // and the caller has to store the new balance.
  if (coins < cost) return false;
  coins = Clamped(static_cast<std::int64_t>(coins) - cost);
  ShowCoins();
  return true;
}

int UIHelper::GetCoinsForAd() const {
  int level = UILinks::PlayerLevel ? UILinks::PlayerLevel() : 0;
  // No heroine here (the menu's shop): the level she has reached, as the game will set her up.
  if (level <= 0) level = std::max(1, world().prefs().get_int(PrefKeys::LEVEL));
  const GameController* game = GameController::Instance();
  const int pass = game ? game->counterHardcore : 1;
  // The first factor is 64-bit, which makes the whole product so: level 5 on pass 2 pays 5 x 2 x
  // 300 = 3,000.
  return Clamped(std::int64_t{level} * pass * 300);
}

void UIHelper::ClickAd() {
  // Drops all pauses at once, not just one; Resume calls still to come find 0 and stay there.
  pauses = 0;
  world().time().time_scale = 1;
  AddCoin(GetCoinsForAd());
}

void UIHelper::Pause() {
  pauses += 1;
  world().time().time_scale = 0;
}

void UIHelper::Resume() {
  // Without the floor a surplus Resume would leave -1, and the next Pause would bring the count to
  // 0: time stopped, yet IsPaused false.
  pauses = std::max(0, pauses - 1);
  if (pauses == 0) world().time().time_scale = 1;
}

void UIHelper::FakePlayService() {
  world().prefs().wipe();
}
