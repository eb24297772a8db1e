#pragma once
// The simulated ad network (this folder): what the game's ads wrapper talks to instead of a
// mediation SDK.
//
//   AdNetwork    (ad_network.h)  initialise with the key, readiness per kind, show, analytics
//   AdScreen     (ad_screen.h)   the full-screen house ad with its countdown and close button
//   AdCreative   (ad_creative.h) what the house ad says
//   app key      (app_key.h)     the build's key, the environment override, the format check
//   AnalyticsLog (analytics_log.h) events as JSON lines in a file
//   make_ad_network (below)      the app's one call: `--ads` mode and the data directory in
//
// Costs: nothing measurable; see ad_network.h.

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/platform/ads/ad_creative.h"
#include "engine/platform/ads/ad_network.h"
#include "engine/platform/ads/ad_screen.h"
#include "engine/platform/ads/analytics_log.h"
#include "engine/platform/ads/app_key.h"

namespace engine::ads {

// The file of analytics events in the data directory.
inline constexpr std::string_view kAnalyticsFileName = "ads-analytics.jsonl";

// The network for `--ads` `mode` ("ready", "none" or "flaky"), recording analytics in
// `data_dir`, added to `world`. Declare it after the world (it leaves the world when
// destroyed). Null for an unknown mode.
std::unique_ptr<AdNetwork> make_ad_network(World& world, std::string_view mode,
                                           const std::filesystem::path& data_dir);

}  // namespace engine::ads
