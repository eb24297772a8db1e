#pragma once
// The death window: opens when the heroine dies, with the game paused, and offers a rewarded ad
// to get up again or a replay of the mission (after an interstitial). A video closed early
// leaves the window open and the game paused.

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/window.h"

class UIWindowDie : public engine::Component, public engine::Singleton<UIWindowDie> {
 public:
  void PlayRewardVideo();
  void PlayInterstitial();

  void on_create() override;
  void on_start() override;

 private:
  void OnHeroineDied();
  void RefreshAdButton();

  bool isLoaded = false;
  engine::Weak<engine::ui::Window> window;
  engine::Weak<engine::ui::Button> adButton;
  engine::Weak<engine::ui::Sprite> uISprite;
  engine::ui::ButtonState uIButtonColor = engine::ui::ButtonState::kNormal;
};
