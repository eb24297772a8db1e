/*
 * Picks the key from the environment or the build, and sorts a key by its length and characters
 * alone.
 */
#include "engine/platform/ads/app_key.h"

#include <algorithm>
#include <cstdlib>

#ifndef SR_ADS_APP_KEY
#define SR_ADS_APP_KEY ""
#endif

namespace engine::ads {

std::string configured_app_key() {
  // A variable set to nothing is not null, so it hides the build's key and then checks as
  // kMissing.
  if (const char* from_environment = std::getenv("SR_ADS_APP_KEY")) return from_environment;
  return SR_ADS_APP_KEY;
}

AppKeyCheck check_app_key(std::string_view key) {
  if (key.empty()) return AppKeyCheck::kMissing;
  const bool hex = std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
  });
  return hex && key.size() == kAppKeyLength ? AppKeyCheck::kValid : AppKeyCheck::kMalformed;
}

}  // namespace engine::ads
