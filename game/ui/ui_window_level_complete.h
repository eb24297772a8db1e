#pragma once
// The level-complete window: pauses the game and offers the mission's reward, or a rewarded ad
// for twice the reward. Its ad button, when no video is ready, is faded and untouchable but
// keeps its normal look.

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/window.h"

class UIWindowLevelComplete : public engine::Component,
                              public engine::Singleton<UIWindowLevelComplete> {
 public:
  // Pauses, shows `cost` and twice `cost` for an ad, and opens the window.
  void Show(int cost);
  // Takes the reward (and offers an interstitial).
  void ClickNext();
  // Asks for a rewarded video that pays twice the reward; the window closes at once.
  void ClickAd();
  void Hide();
  // What the window offers: the plain reward and the ad's twice the reward.
  int CoinsReward() const { return coinsReward; }
  int CoinsPerAd() const { return coinsPerAd; }

  void on_create() override;
  void on_start() override;

 private:
  bool isLoaded = false;
  engine::Weak<engine::ui::Label> labelReward;
  engine::Weak<engine::ui::Label> labelRewardX2;
  engine::Weak<engine::ui::Panel> panel;
  engine::Weak<engine::ui::Window> window;
  engine::Weak<engine::ui::Button> adButton;
  engine::Weak<engine::ui::Sprite> uISprite;
  engine::ui::ButtonState uIButtonColor = engine::ui::ButtonState::kNormal;
  int coinsPerAd = 0;
  int coinsReward = 0;
};
