/*
 * Asks the ads controller whether a rewarded video is loaded and turns that single answer into the
 * button state, the touch collider and the sprite's alpha, so that a Refresh leaves them in step.
 */
#include "game/ui/ad_button.h"

#include "game/ads/ads_controller.h"

bool AdButton::RewardedReady() {
  const AdsController* ads = AdsController::Instance();
  return ads && ads->IsLoaded(AdsController::REWARDED_VIDEO);
}

void AdButton::Apply(bool isLoaded, engine::ui::ButtonState state, engine::ui::Button* button,
                     engine::ui::Sprite* sprite) {
  // Button and sprite may each be null; the other is still updated.
  if (button) {
    button->set_state(state, true);
    if (engine::ui::HitArea* collider = button->hit_area()) collider->set_enabled(isLoaded);
  }
  if (sprite) sprite->set_alpha(isLoaded ? 1.0f : FADED_ALPHA);
}

bool AdButton::Refresh(engine::ui::ButtonState& uIButtonColor, engine::ui::Button* button,
                       engine::ui::Sprite* sprite) {
  const bool isLoaded = RewardedReady();
  uIButtonColor = isLoaded ? engine::ui::ButtonState::kNormal : engine::ui::ButtonState::kDisabled;
  Apply(isLoaded, uIButtonColor, button, sprite);
  return isLoaded;
}
