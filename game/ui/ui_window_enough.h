#pragma once
// The not-enough-coins window, opened by a failed purchase: shows the price and offers a
// rewarded ad for coins. It leaves the game time alone and stays open after an ad.

#include <functional>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/window.h"

class UIWindowEnough : public engine::Component, public engine::Singleton<UIWindowEnough> {
 public:
  // Shows the price `cost` and the coins an ad pays, and opens the window.
  void Show(int cost);
  // Asks for a rewarded video that pays GetCoinsForAd as it is when the video ends.
  void PlayRewardVideo();

  void on_create() override;
  void on_start() override;

 private:
  bool isLoaded = false;
  engine::Weak<engine::ui::Label> labelAdCost;
  engine::Weak<engine::ui::Label> labelCost;
  engine::Weak<engine::ui::Window> window;
  engine::Weak<engine::ui::Button> adButton;
  engine::ui::ButtonState uIButtonColor = engine::ui::ButtonState::kNormal;
  engine::Weak<engine::ui::Sprite> uISprite;
  std::function<void()> rewardAction;  // made on first use, then reused
};
