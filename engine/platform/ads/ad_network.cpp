/*
 * Runs simulated ads as a small state machine driven by after_ticks(). A valid key starts a
 * countdown for each kind asked for; when it ends, the request is filled or waits again. show()
 * uses up the ready ad and opens the screen, then play() advances it each frame until time runs
 * out or a close was asked for, and finish() starts the next load. show() and close() only change
 * state, and the events follow from the frame hook.
 */
#include "engine/platform/ads/ad_network.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/ads/app_key.h"
#include "engine/scene/world.h"

namespace engine::ads {

std::optional<Fill> parse_fill(std::string_view mode) {
  if (mode == "ready") return Fill::kAlways;
  if (mode == "none") return Fill::kNever;
  if (mode == "flaky") return Fill::kRandom;
  return std::nullopt;
}

// `analytics_` reads `settings_`, not the moved-from parameter, so `settings_` must stay declared
// before it in the class.
AdNetwork::AdNetwork(World& world, AdNetworkSettings settings)
    : world_(world), settings_(std::move(settings)), analytics_(settings_.analytics_file) {
  world_.add_system(*this);
}

AdNetwork::~AdNetwork() {
  // Ended first, because the screen's close callback tests this flag before it calls into the
  // network.
  lifetime_.end();
  world_.remove_system(*this);
}

bool AdNetwork::initialise(std::string_view app_key, bool interstitials, bool rewarded_videos) {
  if (initialise_called_) return on_;
  initialise_called_ = true;
  switch (check_app_key(app_key)) {
    case AppKeyCheck::kMissing:
      log_warning("ads: off for this run: no application key was set (SR_ADS_APP_KEY)");
      return false;
    case AppKeyCheck::kMalformed:
      log_warning("ads: off for this run: the application key (SR_ADS_APP_KEY) is not ",
                  kAppKeyLength, " lowercase hexadecimal characters");
      return false;
    case AppKeyCheck::kValid:
      break;
  }
  on_ = true;
  if (interstitials) load(interstitial_, settings_.load_seconds);
  if (rewarded_videos) load(rewarded_, settings_.load_seconds);
  return true;
}

bool AdNetwork::is_ready(AdKind kind) const {
  return on_ && !showing_ && loader(kind).ready;
}

bool AdNetwork::show(AdKind kind) {
  if (!is_ready(kind)) return false;
  loader(kind).ready = false;
  showing_ = Showing{kind};
  const bool rewarded = kind == AdKind::kRewardedVideo;
  screen_.open(world_, creative_, rewarded, [life = lifetime_.flag(), this] {
    if (life->alive) close();
  });
  screen_.update(seconds_left(), settings_.skip_after_seconds, can_close());
  return true;
}

float AdNetwork::length(AdKind kind) const {
  return kind == AdKind::kRewardedVideo ? settings_.rewarded_seconds
                                        : settings_.interstitial_seconds;
}

float AdNetwork::seconds_left() const {
  if (!showing_) return 0;
  return std::max(0.0f, length(showing_->kind) - showing_->elapsed);
}

bool AdNetwork::can_close() const {
  if (!showing_) return false;
  return showing_->kind == AdKind::kRewardedVideo ||
         showing_->elapsed >= settings_.skip_after_seconds;
}

void AdNetwork::close() {
  // Only leaves a mark; play() acts on it in the next after_ticks().
  if (showing_ && can_close()) showing_->close_asked = true;
}

void AdNetwork::load(Loader& l, float seconds) {
  l.wanted = true;
  l.ready = false;
  l.wait = seconds;
}

bool AdNetwork::filled() {
  switch (settings_.fill) {
    case Fill::kAlways:
      return true;
    case Fill::kNever:
      return false;
    case Fill::kRandom:
      return world_.random().value() < settings_.fill_chance;
  }
  return false;
}

void AdNetwork::after_ticks(float) {
  // Ads run on real time: the game's pause does not hold them.
  const float seconds = world_.time().unscaled_delta;
  for (Loader* l : {&interstitial_, &rewarded_}) {
    if (!l->wanted || l->ready) continue;
    l->wait -= seconds;
    if (l->wait > 0) continue;
    if (filled()) {
      l->ready = true;
    } else {
      // The floor keeps a `load_seconds` of 0 from asking again every frame.
      l->wait = std::max(settings_.load_seconds, 0.1f);  // ask again
    }
  }
  // Played after the loaders, so the request that finish() makes starts its wait on the next
  // frame.
  if (showing_) play(seconds);
}

void AdNetwork::play(float seconds) {
  Showing& s = *showing_;
  const bool rewarded = s.kind == AdKind::kRewardedVideo;
  if (!s.announced) {
    // The ad appeared during the frame that asked for it; this is the first the game hears.
    s.announced = true;
    (rewarded ? on_rewarded_shown : on_interstitial_shown).raise();
  } else {
    s.elapsed += seconds;
  }
  // The first play() adds no time, so the frame that asked for the ad is not counted. If the
  // countdown ends in the same frame as a close request, the video still counts as watched.
  const bool over = s.elapsed >= length(s.kind);
  if (over || s.close_asked) {
    finish(rewarded && over);
    return;
  }
  screen_.update(seconds_left(), settings_.skip_after_seconds - s.elapsed, can_close());
}

// State is settled before any event is raised: handlers find no ad showing and this kind loading
// again. The kind is copied first because reset() destroys it, and play() must not touch its
// reference after this call.
void AdNetwork::finish(bool watched) {
  const AdKind kind = showing_->kind;
  showing_.reset();
  screen_.close();
  load(loader(kind), settings_.load_seconds);
  if (kind == AdKind::kInterstitial) {
    on_interstitial_closed.raise();
    return;
  }
  if (watched) on_rewarded_finished.raise(settings_.reward_amount, settings_.reward_currency);
  on_rewarded_closed.raise(watched);
}

}  // namespace engine::ads
