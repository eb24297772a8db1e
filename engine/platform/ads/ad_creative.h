#pragma once
// What an ad screen says: the house ad of the game and the texts around the countdown, in the
// language the game chose. Plain data.

#include <string>

namespace engine::ads {

struct AdCreative {
  std::string title = "School Rescue";
  std::string tagline;
  std::string call_to_action = "Play now";
  std::string badge = "Ad";
  std::string reward_in = "Reward in ";  // followed by the seconds left
  std::string skip_in = "Skip in ";      // followed by the seconds left until a skip
  std::string seconds = " s";
  std::string skip = "Skip";
  std::string close = "Close";
  std::string close_early = "Close: no reward";
};

}  // namespace engine::ads
