/*
 * Keeps a reward window up to date and pays for a watched video. on_start looks up the widgets and
 * connects OnShown to the window's own event, so the texts and the ad button are refreshed however
 * the window was opened. Coins are added only in the callback given to the ads controller.
 */
#include "game/ui/ui_window_ad_coin.h"

#include <string>

#include "engine/scene/object.h"
#include "game/ads/ads_controller.h"
#include "game/ui/ad_button.h"
#include "game/ui/localized_label.h"
#include "game/ui/ui_find.h"
#include "game/ui/ui_helper.h"

void UIWindowAdCoin::on_start() {
  window = object().get<engine::ui::Window>();
  labelAdCost = UIFind<engine::ui::Label>(object(), "Background/Container/Label Count");
  adButton = UIFind<engine::ui::Button>(object(), "Background/Container/Ok Button");
  uISprite = UIFind<engine::ui::Sprite>(object(), "Background/Container/Ok Button");
  if (auto* w = window.get()) w->on_shown.add(this, &UIWindowAdCoin::OnShown);
}

void UIWindowAdCoin::OnShown() {
  LocalizedLabel::ApplyAll(object());
  const UIHelper* helper = UIHelper::Instance();
  if (auto* label = labelAdCost.get(); label && helper)
    label->set_text(std::to_string(helper->GetCoinsForAd()));
  isLoaded = AdButton::Refresh(uIButtonColor, adButton.get(), uISprite.get());
}

void UIWindowAdCoin::PlayRewardVideo() {
  AdsController* ads = AdsController::Instance();
  if (!ads) return;
  // The weak reference lets the callback run after this window is gone; it then does nothing,
  // payment included.
  ads->ShowRewardedAds([self = engine::Weak<UIWindowAdCoin>(this)] {
    if (!self) return;
    if (auto* w = self->window.get()) w->hide();
    UIHelper* helper = UIHelper::Instance();
    if (!helper) return;
    // The amount is asked for again here, not taken from the label.
    helper->AddCoin(helper->GetCoinsForAd());
    helper->Resume();
  });
}
