/*
 * Tells the player the price of something too expensive and offers coins for a video. Callers open
 * it through Show, which fills the labels and the ad button before the window appears; nothing
 * refreshes them on the window's own event, so opening it another way would leave the old figures.
 */
#include "game/ui/ui_window_enough.h"

#include "engine/scene/object.h"
#include "game/ads/ads_controller.h"
#include "game/ui/ad_button.h"
#include "game/ui/localized_label.h"
#include "game/ui/ui_find.h"
#include "game/ui/ui_helper.h"

void UIWindowEnough::on_create() {
  claim_instance(*this);
}

void UIWindowEnough::on_start() {
  labelAdCost = UIFind<engine::ui::Label>(object(), "Background/Container/Ok Button/Label");
  labelCost = UIFind<engine::ui::Label>(object(), "Background/Container/Label Coins");
  window = object().get<engine::ui::Window>();
  adButton = UIFind<engine::ui::Button>(object(), "Background/Container/Ok Button");
  uISprite = UIFind<engine::ui::Sprite>(object(), "Background/Container/Ok Button");
}

void UIWindowEnough::Show(int cost) {
  LocalizedLabel::ApplyAll(object());
  const UIHelper* helper = UIHelper::Instance();
  if (auto* label = labelAdCost.get(); label && helper)
    label->set_text(" + " + UIHelper::GetShortValue(helper->GetCoinsForAd()));
  if (auto* label = labelCost.get()) label->set_text(UIHelper::GetShortValue(cost));
  isLoaded = AdButton::Refresh(uIButtonColor, adButton.get(), uISprite.get());
  if (auto* w = window.get()) w->show();
}

void UIWindowEnough::PlayRewardVideo() {
  AdsController* ads = AdsController::Instance();
  if (!ads) return;
  // The callback captures nothing and looks up the coin keeper when it runs, so it does not depend
  // on this window and one function serves every request.
  if (!rewardAction) {
    rewardAction = [] {
      if (UIHelper* helper = UIHelper::Instance()) helper->AddCoin(helper->GetCoinsForAd());
    };
  }
  ads->ShowRewardedAds(rewardAction);
}
