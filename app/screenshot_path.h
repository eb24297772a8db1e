#pragma once
// Names for the pictures F12 saves: the local date and time of the press, and a number after it
// when a picture of that second is already there, so that no press overwrites another.

#include <ctime>
#include <filesystem>

namespace app {

// "school-rescue-YYYYMMDD-HHMMSS.png" in `folder` for the local time `when`, or with "-2", "-3",
// ... before ".png" when that file exists.
std::filesystem::path unused_screenshot_path(const std::filesystem::path& folder,
                                             std::time_t when);

}  // namespace app
