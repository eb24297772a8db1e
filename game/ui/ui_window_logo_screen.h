#pragma once
// The logo screen: the game's title over the whole screen, shown at once or faded in and out
// by its alpha tween over `duration` seconds.

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"

class UIWindowLogoScreen : public engine::Component, public engine::Singleton<UIWindowLogoScreen> {
 public:
  float duration = 1.0f;  // [Units: s] [Limit: >= 0] of one fade

  // Jumps to the tween's end alpha.
  void Show();
  // Fades in (true) or out (false) from where the tween is.
  void Play(bool direction);

  void on_create() override;
  void on_start() override;

 private:
  engine::Weak<engine::ui::AlphaTween> widgetTween;
  engine::Weak<engine::ui::Panel> uIPanel;
};
