/*
 * Turns the heroine's death into a paused window with two ways out. on_start connects two events:
 * her death, which opens the window and pauses, and the window's shown event, which refreshes the
 * ad button. Both ways out hide the window and resume the game; they differ in whether the heroine
 * respawns or the mission restarts.
 */
#include "game/ui/ui_window_die.h"

#include "engine/scene/object.h"
#include "game/ads/ads_controller.h"
#include "game/ui/ad_button.h"
#include "game/ui/localized_label.h"
#include "game/ui/ui_find.h"
#include "game/ui/ui_helper.h"
#include "game/ui/ui_links.h"

void UIWindowDie::on_create() {
  claim_instance(*this);
}

void UIWindowDie::on_start() {
  window = object().get<engine::ui::Window>();
  adButton = UIFind<engine::ui::Button>(object(), "Background/Container/Respawn Button");
  uISprite = UIFind<engine::ui::Sprite>(object(), "Background/Container/Respawn Button");
  // The slot is read only here, so it must be filled before this start for the window to open on a
  // death.
  if (UILinks::AddDiedListener) {
    // The heroine's event may outlive this window.
    UILinks::AddDiedListener([self = engine::Weak<UIWindowDie>(this)] {
      if (self) self->OnHeroineDied();
    });
  }
  if (auto* w = window.get()) w->on_shown.add(this, &UIWindowDie::RefreshAdButton);
}

void UIWindowDie::RefreshAdButton() {
  isLoaded = AdButton::Refresh(uIButtonColor, adButton.get(), uISprite.get());
}

void UIWindowDie::OnHeroineDied() {
  LocalizedLabel::ApplyAll(object());
  if (auto* w = window.get()) w->show();
  if (UIHelper* helper = UIHelper::Instance()) helper->Pause();
}

void UIWindowDie::PlayRewardVideo() {
  AdsController* ads = AdsController::Instance();
  if (!ads) return;
  ads->ShowRewardedAds([self = engine::Weak<UIWindowDie>(this)] {
    if (!self) return;
    if (auto* w = self->window.get()) w->hide();
    // The respawn is called while the game is still paused; time resumes after it.
    UILinks::Call(UILinks::Respawn);
    if (UIHelper* helper = UIHelper::Instance()) helper->Resume();
  });
}

void UIWindowDie::PlayInterstitial() {
  if (auto* w = window.get()) w->hide();
  if (AdsController* ads = AdsController::Instance()) ads->ShowAds();
  // The pause is lifted before the restart, and both happen even without an ads controller.
  if (UIHelper* helper = UIHelper::Instance()) helper->Resume();
  UILinks::Call(UILinks::RestartMission);
}
