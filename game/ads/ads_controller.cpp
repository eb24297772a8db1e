/*
 * Stands between the game and the ad network. At start it makes its object tree outlast scene
 * loads, sets the network up if that has not been done, and subscribes to its reports; on_destroy
 * unsubscribes. Both show calls pass through IsLoaded, interstitials also through a countdown that
 * on_tick runs down. A rewarded video's callback waits in RewardedCallback until the network
 * reports the video finished.
 */
#include "game/ads/ads_controller.h"

#include "engine/core/log.h"
#include "engine/platform/ads/ad_network.h"
#include "engine/platform/ads/app_key.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/ads/house_ad.h"
#include "game/flow/actions.h"
#include "game/ui/localized_label.h"

namespace {

engine::ads::AdKind KindOf(int adType) {
  return adType == AdsController::INTERSTITIAL ? engine::ads::AdKind::kInterstitial
                                               : engine::ads::AdKind::kRewardedVideo;
}

}  // namespace

engine::ads::AdNetwork* AdsController::Network() const {
  return network.get();
}

void AdsController::on_create() {
  claim_instance(*this);
}

void AdsController::on_start() {
  // The topmost ancestor is the one kept, because this object may hang below others.
  engine::Object* root = &object();
  while (root->parent()) root = root->parent();
  world().keep_across_loads(*root);

  network = world().system<engine::ads::AdNetwork>();
  engine::ads::AdNetwork* ads = Network();
  if (!ads) return;
  // Once per run: a controller of a later scene finds the network already set up.
  if (!ads->initialise_called()) {
    ads->initialise(engine::ads::configured_app_key(), true, true);
    ads->set_mute_while_calls_muted(true);
  }
  // Outside the check above: each controller must listen for itself, even when the network is
  // already set up.
  ads->on_rewarded_finished.add(this, &AdsController::RewardedVideoFinished);
  ads->on_rewarded_closed.add(this, &AdsController::RewardedVideoClosed);
}

void AdsController::on_destroy() {
  engine::ads::AdNetwork* ads = Network();
  if (!ads) return;
  ads->on_rewarded_finished.remove(this, &AdsController::RewardedVideoFinished);
  ads->on_rewarded_closed.remove(this, &AdsController::RewardedVideoClosed);
}

void AdsController::on_tick() {
  // Unscaled, so the wait also runs down while the game is paused. It may sink below 0, which
  // ShowAds treats as over.
  currentAdsTimeDelay -= world().time().unscaled_delta;
}

bool AdsController::IsLoaded(int adType) const {
  // KindOf turns every number but 1 into a rewarded video, so others are refused first: 2 would
  // otherwise ask about the wrong kind.
  if (adType != INTERSTITIAL && adType != REWARDED_VIDEO) return false;
  const engine::ads::AdNetwork* ads = Network();
  return ads && ads->is_ready(KindOf(adType));
}

void AdsController::ShowAds() {
  if (currentAdsTimeDelay > 0 || !IsLoaded(INTERSTITIAL)) return;
  Network()->set_creative(HouseAd(LocalizedLabel::IsEnglish()));
  Network()->show(engine::ads::AdKind::kInterstitial);
  Network()->log_event("ad_interstitial");
  currentAdsTimeDelay = ADS_DELAY;
}

void AdsController::ShowRewardedAds(std::function<void()> callback) {
  if (!IsLoaded(REWARDED_VIDEO)) return;
  // Stored after the readiness test, so a refused request leaves the earlier callback in place,
  // and before show(), so that a finish report finds it.
  RewardedCallback = std::move(callback);
  Network()->set_creative(HouseAd(LocalizedLabel::IsEnglish()));
  Network()->show(engine::ads::AdKind::kRewardedVideo);
  Network()->log_event("ad_rewarded");
}

void AdsController::RewardedVideoFinished(int, std::string_view) {
  // The reward never runs inside the network's notification: at the end of this frame.
  start_routine(Actions::DelayCallForFrame([this] {
                  // A copy: the reward may start another video, which replaces the callback.
                  const std::function<void()> reward = RewardedCallback;
                  if (reward) reward();
                }),
                "rewarded video");
}

void AdsController::RewardedVideoClosed(bool) {
  engine::log_info("Video closed");
}
