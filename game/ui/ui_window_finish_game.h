#pragma once
// The finish window after the fifteenth mission: pauses the game and, when confirmed, stores
// and saves the next, harder pass from mission 1 and goes back to the menu.
// A kit window beside the panel, if the scene has one, opens with it for the keys and the pad.

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "engine/ui/sprite.h"
#include "engine/ui/window.h"

class UIWindowFinishGame : public engine::Component, public engine::Singleton<UIWindowFinishGame> {
 public:
  void Show();
  void Finish();

  void on_create() override;
  void on_start() override;

 private:
  engine::Weak<engine::ui::Panel> panel;
  engine::Weak<engine::ui::Window> window;
};
