#pragma once
// The coins-for-an-ad window, opened by a control of the scene: each time it has shown it
// tells the coins an ad pays and refreshes its ad button; a watched video pays them, closes the
// window and resumes the game.

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/window.h"

class UIWindowAdCoin : public engine::Component {
 public:
  void PlayRewardVideo();

  void on_start() override;

 private:
  void OnShown();

  bool isLoaded = false;
  engine::Weak<engine::ui::Window> window;
  engine::Weak<engine::ui::Label> labelAdCost;
  engine::Weak<engine::ui::Button> adButton;
  engine::Weak<engine::ui::Sprite> uISprite;
  engine::ui::ButtonState uIButtonColor = engine::ui::ButtonState::kNormal;
};
