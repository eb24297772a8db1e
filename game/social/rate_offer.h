#pragma once
// When the rating window is offered (the scene's part in rating): once the level-complete window
// of mission 3 on the first pass has closed, and any ad after it has ended. Closed without an
// answer, it is offered once more after the next mission; after that, or after any answer
// ("isNeedRate" = -1), never again. It pauses the game while it is up.
//
// The level-complete window closes after the next level has been stored, so the mission it
// completed is the one before the current.

#include "engine/core/lifetime.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "engine/ui/window.h"

class RateOffer : public engine::Component, public engine::Singleton<RateOffer> {
 public:
  static constexpr int kFirstMission = 3;  // the mission after which it is first offered
  static constexpr int kOfferedOnce = 1;   // "isNeedRate": closed once without an answer
  static constexpr int kNeverAgain = -1;   // "isNeedRate": answered, or closed twice

  // Scene data: the rating window.
  engine::Weak<engine::ui::Window> window;

  // Whether closing the level-complete window of `mission` on `pass` offers the rating, with
  // "isNeedRate" holding `isNeedRate`.
  static bool Offers(int isNeedRate, int mission, int pass);
  // What "isNeedRate" becomes when the window closes unanswered with it holding `isNeedRate`.
  static int AfterClose(int isNeedRate);

  void on_create() override;
  void on_start() override;
  void on_destroy() override;

 private:
  void LevelCompleteClosed();
  void RateClosed();
  engine::Routine Offer();

  engine::Weak<engine::ui::Window> levelComplete;
  bool offered = false;  // the window is up (or about to be), with the game paused
};
