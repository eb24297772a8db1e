#pragma once
// The game scene's keeper of the coin balance: loads it from the store, shows it in short form
// on the HUD's coin label, adds and takes coins, prices a rewarded ad, pauses and resumes game
// time for the windows, and forwards the HUD's attack and spell buttons to the heroine. Also
// the development wipe of the store (INIT_PLAY_PREFS).
//
// The balance is a 32-bit count that stops at its largest (and smallest) value instead of
// wrapping. AddCoin stores at once without saving; TryBuyItem changes memory only.
// Pause and Resume are counted, so that the windows over one another share the pause.

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "engine/ui/label.h"

class UIHelper : public engine::Component, public engine::Singleton<UIHelper> {
 public:
  // Raised after the development wipe, so listeners reload what they keep in the store.
  engine::Event<> OnPlayServiceLoad;
  // Development switch: wipe the store at the next frame tick.
  bool INIT_PLAY_PREFS = false;
  int coins = 0;

  // Below the parent object: the HUD's coin label.
  static constexpr const char* COINS_LABEL_PATH = "Camera/HUD/RightTop/Coins/LabelCoin";
  // Scene data: where the balance is shown below the parent; empty in a scene without a coin
  // label of its own (the menu, whose shop shows the balance).
  std::string coinsLabelPath = COINS_LABEL_PATH;

  // A count for labels: 1,2 K, 2,7 M, 2,1 B (one digit, truncated); below 1,000 as it is.
  static std::string GetShortValue(std::int64_t count);

  void AddCoin(int coinsToAdd);
  // Pays `cost` when the balance covers it; nothing is stored here.
  bool TryBuyItem(int cost);
  // Coins paid for one rewarded ad: heroine level x pass x 300 (without her in the scene, her
  // stored level).
  int GetCoinsForAd() const;
  // Resumes the game and pays one ad's coins (no ad is shown).
  void ClickAd();
  // Pauses count: the game runs again once every Pause has had its Resume (a Resume with none
  // left resumes all the same), so a window closed over another leaves the game paused.
  void Pause();
  void Resume();
  bool IsPaused() const { return pauses > 0; }
  // Empties the preference store, and nothing else.
  void FakePlayService();

  void on_create() override;
  void on_start() override;
  void on_tick() override;

 private:
  void ShowCoins();

  engine::Weak<engine::ui::Label> coinsLabel;
  int pauses = 0;  // Pause calls not yet resumed
};
