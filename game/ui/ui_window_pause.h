#pragma once
// The pause window of the game scene: Resume, Settings, Quit to menu and Quit game. It opens
// from the HUD's pause button, the pause key (Escape unless bound otherwise) or a pad's Start,
// and by itself when the game's window loses the focus or a pad is unplugged, while no other
// window or ad is up; the same key or button, or the back key, resumes. A key that has just
// closed another window does not open it too.

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "engine/ui/window.h"

class UIWindowPause : public engine::Component, public engine::Singleton<UIWindowPause> {
 public:
  // Stops game time and shows the window, unless another window or an ad is up.
  void Show();
  void Resume();
  void OpenSettings();
  void QuitToMenu();
  void QuitGame();
  bool IsOpen() const;

  void on_create() override;
  void on_start() override;
  void on_tick() override;
  void on_destroy() override;

 private:
  // Another window open, or an ad on screen.
  bool SomethingElseUp() const;
  bool AskedToPause() const;
  bool AskedToResume() const;

  engine::Weak<engine::ui::Window> window;
  bool otherWasUp = false;  // at the last tick
  bool openAtLastTick = false;
};
