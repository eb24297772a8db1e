/*
 * Formats the local time into a name, then probes the disk for the first free variant; it does not
 * create the file.
 */
#include "app/screenshot_path.h"

#include <iomanip>
#include <sstream>
#include <string>

namespace app {

std::filesystem::path unused_screenshot_path(const std::filesystem::path& folder,
                                             std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  std::ostringstream stem;
  stem << "school-rescue-" << std::put_time(&local, "%Y%m%d-%H%M%S");
  std::filesystem::path path = folder / (stem.str() + ".png");
  // Counting starts at 2 because the plain name is the first: with it and "-2" taken, the result
  // ends in "-3".
  for (int n = 2; std::filesystem::exists(path); ++n)
    path = folder / (stem.str() + "-" + std::to_string(n) + ".png");
  return path;
}

}  // namespace app
