#pragma once
// The ad network's application key: issued by the network for this game, 48 lowercase
// hexadecimal characters. It is a build setting (the CMake cache value SR_ADS_APP_KEY; left
// empty, the simulated network's development key), and the environment variable of the same
// name overrides it at run time. The key is a credential of the game's account: nothing here
// logs or shows it.

#include <string>
#include <string_view>

namespace engine::ads {

inline constexpr std::size_t kAppKeyLength = 48;

enum class AppKeyCheck { kValid, kMissing, kMalformed };

// The environment's SR_ADS_APP_KEY when set (even to nothing), else the build's.
std::string configured_app_key();
// Whether `key` has the network's format.
AppKeyCheck check_app_key(std::string_view key);

}  // namespace engine::ads
