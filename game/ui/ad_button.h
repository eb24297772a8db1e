#pragma once
// The ad button of the reward windows: it takes touches exactly when a rewarded video is ready,
// and is faded to 0.4 when none is.

#include "engine/ui/button.h"
#include "engine/ui/sprite.h"

struct AdButton {
  static constexpr float FADED_ALPHA = 0.4f;

  // AdsController.IsLoaded for a rewarded video; false without a controller.
  static bool RewardedReady();
  // Puts the button into `state` at once, enables its collider exactly when `isLoaded`, and
  // sets the sprite's alpha to 1 or FADED_ALPHA.
  static void Apply(bool isLoaded, engine::ui::ButtonState state, engine::ui::Button* button,
                    engine::ui::Sprite* sprite);
  // The refresh of the death, not-enough-coins and coins-for-an-ad windows: the disabled state
  // when nothing is ready. Returns isLoaded.
  static bool Refresh(engine::ui::ButtonState& uIButtonColor, engine::ui::Button* button,
                      engine::ui::Sprite* sprite);
};
