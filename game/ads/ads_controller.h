#pragma once
// The game's one contact with the ad network: initialises it once per run (and keeps its object
// across scene loads), answers whether an ad is ready, shows interstitials and rewarded videos,
// and pays a watched video's reward at the end of the frame in which the network reported it.
//
// Interstitials are spaced: one is shown only when ADS_DELAY seconds of real time have passed
// since the last one, so a player who dies and replays twice in a row sees one ad, not two.
// Rewarded videos are never held back: the player asks for them.
//
// Without a network in the world every ad reads as not ready and nothing is shown.

#include <functional>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"

namespace engine::ads {
class AdNetwork;
}

class AdsController : public engine::Component, public engine::Singleton<AdsController> {
 public:
  // [Units: s of real time] Least time between two interstitials.
  static constexpr float ADS_DELAY = 30;
  // Ad kinds as the network's readiness query numbers them.
  static constexpr int INTERSTITIAL = 1;
  static constexpr int REWARDED_VIDEO = 4;

  // Not used by the controller.
  bool isLoaded = false;

  // An ad of `adType` (1 interstitial, 4 rewarded video) is ready.
  bool IsLoaded(int adType) const;
  // Shows an interstitial if one is ready and the last was ADS_DELAY ago.
  void ShowAds();
  // Shows a rewarded video if one is ready; `callback` runs at the end of the frame in which it
  // was watched to its end, never for a video closed early. Not ready: `callback` is dropped.
  void ShowRewardedAds(std::function<void()> callback);

  void on_create() override;
  void on_start() override;
  void on_tick() override;
  void on_destroy() override;

 private:
  engine::ads::AdNetwork* Network() const;
  void RewardedVideoFinished(int amount, std::string_view currency);
  void RewardedVideoClosed(bool finished);

  std::function<void()> RewardedCallback;
  float currentAdsTimeDelay = 0;  // [s] until the next interstitial may show
  engine::Weak<engine::ads::AdNetwork> network;
};
