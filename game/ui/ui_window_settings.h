#pragma once
// The settings window. Each time it has been shown it marks the settings as chosen, fills the
// music and sound sliders and the language list from the game controller and stores the
// language; the sliders and the list report the player's changes to the controller (bindings
// of the scene). Beside those it holds the desktop's settings: fullscreen, the interface's
// scale, the dialog text speed and the camera's sensitivity, each shown on its value label, and
// opens the key list. As its scene starts it puts the stored desktop settings to work.
//
// Opened over a running game it pauses it, and resumes it when it closes.

#include <string>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "engine/ui/label.h"
#include "engine/ui/popup_list.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/window.h"

class UIWindowSettings : public engine::Component, public engine::Singleton<UIWindowSettings> {
 public:
  // Scene data.
  engine::Weak<engine::ui::Slider> music;
  engine::Weak<engine::ui::Slider> sound;
  engine::Weak<engine::ui::PopupList> lang;
  engine::Weak<engine::ui::Label> fullscreenValue;
  engine::Weak<engine::ui::Label> uiScaleValue;
  engine::Weak<engine::ui::Label> textSpeedValue;
  engine::Weak<engine::ui::Label> cameraValue;

  // Shows the window (pausing a running game).
  void Open();
  void Close();
  // The language list's change: stored, and every text of the scene put in it.
  void ChangeLang(const std::string& language);
  void ToggleFullscreen();
  // `direction` -1 or +1: one step down or up, within the setting's range.
  void StepUiScale(int direction);
  void StepTextSpeed(int direction);
  void StepCamera(int direction);
  void OpenKeys();

  void on_create() override;
  void on_start() override;
  void on_destroy() override;

 private:
  void Shown();
  void Hidden();
  void ShowValues();

  engine::Weak<engine::ui::Window> window;
  bool pausedGame = false;
};
