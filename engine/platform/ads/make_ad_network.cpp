/*
 * Turns a mode name and a data directory into settings, and builds the network only once the mode
 * is known.
 */
#include "engine/platform/ads/ads.h"

namespace engine::ads {

std::unique_ptr<AdNetwork> make_ad_network(World& world, std::string_view mode,
                                           const std::filesystem::path& data_dir) {
  const std::optional<Fill> fill = parse_fill(mode);
  if (!fill) return nullptr;
  AdNetworkSettings settings;
  settings.fill = *fill;
  // Joining onto an empty directory would give a relative path in the working directory.
  if (!data_dir.empty()) settings.analytics_file = data_dir / kAnalyticsFileName;
  return std::make_unique<AdNetwork>(world, std::move(settings));
}

}  // namespace engine::ads
