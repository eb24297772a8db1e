#pragma once
// The menu scene's start control: labels its caption "New Story" on a fresh story, "Nighmare
// Story" at the first mission of a harder pass (in red, as every harder pass is), and keeps the
// scene's caption (which names the mission it continues) otherwise. The menu is a window of the
// kit, shown at once with the start control framed, so keys and a pad's buttons reach it; its
// texts follow the game's language, also when the settings change it.

#include <string>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "engine/ui/label.h"

class UIMenuController : public engine::Component, public engine::Singleton<UIMenuController> {
 public:
  // Scene data: the caption of the start control.
  engine::Weak<engine::ui::Label> continueLabel;

  // Labels the start control from the game controller's counters.
  void Init();

  void on_create() override;
  void on_start() override;
  void on_tick() override;

 private:
  void FollowLanguage();

  std::string shownLang;
  bool languageShown = false;
};
