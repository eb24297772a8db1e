/*
 * Asks for three screenshot paths within one fixed second, creating each file before the next
 * request, and checks the folder, prefix, extension and distinctness of the names.
 */
#include "app/screenshot_path.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

TEST(ScreenshotPath, PicturesOfTheSameSecondGetDistinctNames) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("school-rescue-shots-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::time_t second = 1'800'000'000;
  std::set<std::filesystem::path> names;
  for (int press = 0; press < 3; ++press) {
    const std::filesystem::path path = app::unused_screenshot_path(folder, second);
    EXPECT_EQ(path.parent_path(), folder);
    EXPECT_EQ(path.extension(), ".png");
    EXPECT_EQ(path.filename().string().rfind("school-rescue-", 0), 0u) << path;
    // Folder and second are the same for each press, so this file is the only input that changes
    // between calls.
    std::ofstream(path) << "picture";
    names.insert(path);
  }
  EXPECT_EQ(names.size(), 3u);
  std::filesystem::remove_all(folder);
}

}  // namespace
