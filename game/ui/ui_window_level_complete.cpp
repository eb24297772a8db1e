/*
 * Shows what a finished mission earned and pays it through one of two buttons. Show pauses the
 * game and stores both amounts, and the click handlers pay from these stored values, so what is
 * paid matches what was displayed. Each handler ends in Hide, which undoes the pause made by Show.
 */
#include "game/ui/ui_window_level_complete.h"

#include "engine/scene/object.h"
#include "game/ads/ads_controller.h"
#include "game/ui/ad_button.h"
#include "game/ui/game_sounds.h"
#include "game/ui/localized_label.h"
#include "game/ui/ui_find.h"
#include "game/ui/ui_helper.h"

void UIWindowLevelComplete::on_create() {
  claim_instance(*this);
}

void UIWindowLevelComplete::on_start() {
  labelReward = UIFind<engine::ui::Label>(object(), "Background/Container/Label Coins");
  labelRewardX2 = UIFind<engine::ui::Label>(object(), "Background/Container/Ok Button/Label");
  panel = object().get<engine::ui::Panel>();
  window = object().get<engine::ui::Window>();
  adButton = UIFind<engine::ui::Button>(object(), "Background/Container/Ok Button");
  uISprite = UIFind<engine::ui::Sprite>(object(), "Background/Container/Ok Button");
}

void UIWindowLevelComplete::Show(int cost) {
  if (UIHelper* helper = UIHelper::Instance()) helper->Pause();
  GameSounds::Play(world(), "Level Complete");
  // A cost of 150 offers 150 plain or 300 for the video; the video's sum replaces the plain reward
  // and is not added to it.
  coinsPerAd = cost * 2;
  coinsReward = cost;
  LocalizedLabel::ApplyAll(object());
  if (auto* label = labelReward.get()) label->set_text(UIHelper::GetShortValue(cost));
  if (auto* label = labelRewardX2.get())
    label->set_text("+ " + UIHelper::GetShortValue(coinsPerAd));
  // Readiness is asked once per Show; this class does not ask again while the window is open.
  isLoaded = AdButton::RewardedReady();
  AdButton::Apply(isLoaded, uIButtonColor, adButton.get(), uISprite.get());
  if (auto* w = window.get()) w->show();
}

void UIWindowLevelComplete::ClickNext() {
  if (AdsController* ads = AdsController::Instance()) ads->ShowAds();
  // The plain reward does not depend on the interstitial, and is paid even without an ads
  // controller.
  if (UIHelper* helper = UIHelper::Instance()) helper->AddCoin(coinsReward);
  Hide();
}

void UIWindowLevelComplete::ClickAd() {
  if (AdsController* ads = AdsController::Instance()) {
    // The video may end after this scene is gone: the reward goes to the keeper of that time.
    ads->ShowRewardedAds([amount = coinsPerAd] {
      // `amount` was copied when the video was requested, so a later Show with another cost does
      // not change this payment.
      if (UIHelper* helper = UIHelper::Instance()) helper->AddCoin(amount);
    });
  }
  Hide();
}

void UIWindowLevelComplete::Hide() {
  if (UIHelper* helper = UIHelper::Instance()) helper->Resume();
  if (auto* w = window.get()) w->hide();
}
