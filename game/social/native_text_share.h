#pragma once
// The share control. On a desktop the message goes to the clipboard and a short notice says so;
// while that share is under way (the notice up, or the player away in another program) another
// press does nothing, so a double click shares once.

#include <string>

#include "engine/core/lifetime.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/tween.h"

class NativeTextShare : public engine::Component {
 public:
  // [Units: s of real time] how long the notice stays up.
  static constexpr double kNoticeSeconds = 2.5;

  // Scene data: the fade of the notice shown once the message is on the clipboard (forward
  // shows it). Not a window: it takes no input, and the menu stays under the player's keys.
  engine::Weak<engine::ui::Tween> notice;
  // The shared text: textShare followed by the store's web page.
  std::string message;
  // The game's window has the focus.
  bool isFocus = true;
  // A share is under way.
  bool isProcessing = false;

  void ShareText();

  void on_start() override;
  void on_tick() override;

 private:
  engine::Routine Share();
};
