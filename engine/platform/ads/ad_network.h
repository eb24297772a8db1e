#pragma once
// A simulated ad network in place of a mediation SDK: no real one can run here. It serves
// interstitials and rewarded videos of the game's own house ad after a load delay, shows them on
// a full-screen ad screen with a countdown, and records analytics events as JSON lines.
//
// Contract
//   - Nothing is ready until initialise() is given a well-formed application key; a missing or
//     malformed key leaves the network off for the run with one log line (never the key).
//   - Each kind loads one ad: a request is answered `load_seconds` of real time later, filled
//     always, never, or at random with the game's seeded random (Fill). An unfilled request is
//     asked again after the same delay; a shown ad is replaced by a new request when it closes.
//   - show() takes the screen; while it shows, the game runs behind it but takes no pointer
//     input. A rewarded video reports finished only when its countdown ran out, then closed; the
//     player may close it at any time before (closed, not finished). An interstitial ends on its
//     own when its countdown runs out and can be skipped once `skip_after_seconds` have passed.
//   - Every notification is raised from the after-ticks hook (step 5 of the frame, main thread),
//     never inside the call or the click that caused it.
//
// Costs: a few comparisons a frame; the ad screen's texts change once a second.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/platform/ads/ad_creative.h"
#include "engine/platform/ads/ad_screen.h"
#include "engine/platform/ads/analytics_log.h"
#include "engine/scene/frame_system.h"

namespace engine {
class World;
}

namespace engine::ads {

// Numbered as the readiness query of mediation SDKs numbers them.
enum class AdKind : int { kInterstitial = 1, kRewardedVideo = 4 };

// How load requests are answered: `--ads ready|none|flaky`.
enum class Fill { kAlways, kNever, kRandom };
// "ready", "none" or "flaky"; empty for anything else.
std::optional<Fill> parse_fill(std::string_view mode);

struct AdNetworkSettings {
  Fill fill = Fill::kAlways;
  float load_seconds = 2;          // [Units: s of real time] [Limit: >= 0] request to answer
  float fill_chance = 0.5f;        // [Limit: 0 to 1] chance a request is filled, Fill::kRandom
  float rewarded_seconds = 15;     // [Units: s of real time] [Limit: > 0] a rewarded video
  float interstitial_seconds = 6;  // [Units: s of real time] [Limit: > 0] an interstitial
  float skip_after_seconds = 2;    // [Units: s of real time] [Limit: >= 0] until it can be skipped
  int reward_amount = 1;           // what a finished video reports (the game ignores it)
  std::string reward_currency = "reward";
  std::filesystem::path analytics_file;  // JSON lines; empty records nothing
};

class AdNetwork : public FrameSystem {
 public:
  // Adds itself to `world`; it must be destroyed before the world, and removes itself then.
  explicit AdNetwork(World& world, AdNetworkSettings settings = {});
  ~AdNetwork() override;
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  // Starts loading the kinds asked for; false (and off for the run) for a bad key. Only the
  // first call counts.
  bool initialise(std::string_view app_key, bool interstitials, bool rewarded_videos);
  bool initialise_called() const { return initialise_called_; }
  bool initialised() const { return on_; }

  // An ad of `kind` can be shown now.
  bool is_ready(AdKind kind) const;
  // Shows a ready ad; false when it is not ready or another ad is on screen.
  bool show(AdKind kind);
  // Records an analytics event.
  void log_event(std::string_view name) { analytics_.append(name); }
  // Accepted; a desktop has no call volume, so ads keep the game's sound settings.
  void set_mute_while_calls_muted(bool mute) { mute_while_calls_muted_ = mute; }
  bool mute_while_calls_muted() const { return mute_while_calls_muted_; }
  // The house ad shown from the next show on (the game sets it in its language).
  void set_creative(AdCreative creative) { creative_ = std::move(creative); }

  // The player asks to leave the ad (close or skip); honoured at once if allowed.
  void close();
  bool showing() const { return showing_.has_value(); }
  // The kind of the ad on screen; empty when none.
  std::optional<AdKind> showing_kind() const {
    return showing_ ? std::optional<AdKind>(showing_->kind) : std::nullopt;
  }
  // [Units: s] Left of the ad on screen; 0 when none.
  float seconds_left() const;
  bool can_close() const;
  const AdScreen& screen() const { return screen_; }

  Event<> on_interstitial_shown;
  Event<> on_interstitial_closed;
  Event<> on_rewarded_shown;
  Event<int, std::string_view> on_rewarded_finished;  // amount and currency
  Event<bool> on_rewarded_closed;                     // finished

  void after_ticks(float seconds) override;
  const Lifetime& lifetime() const { return lifetime_; }

 private:
  struct Loader {
    bool wanted = false;
    bool ready = false;
    float wait = 0;  // [s] until the pending request is answered
  };
  struct Showing {
    AdKind kind;
    float elapsed = 0;  // [s]
    bool announced = false;
    bool close_asked = false;
  };

  Loader& loader(AdKind kind) { return kind == AdKind::kInterstitial ? interstitial_ : rewarded_; }
  const Loader& loader(AdKind kind) const {
    return kind == AdKind::kInterstitial ? interstitial_ : rewarded_;
  }
  float length(AdKind kind) const;
  void load(Loader& l, float seconds);
  bool filled();
  void play(float seconds);
  void finish(bool watched);

  World& world_;
  AdNetworkSettings settings_;
  AnalyticsLog analytics_;
  AdCreative creative_;
  AdScreen screen_;
  Loader interstitial_, rewarded_;
  std::optional<Showing> showing_;
  bool initialise_called_ = false;
  bool on_ = false;
  bool mute_while_calls_muted_ = false;
  Lifetime lifetime_;
};

}  // namespace engine::ads
