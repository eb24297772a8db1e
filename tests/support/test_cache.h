#pragma once
// A cache folder the tests of this build share between runs (a baked walk mesh): inside the build
// folder, so it belongs to whoever builds and goes with the build, never a fixed name in /tmp.
// Files are written to a temporary name and renamed, so parallel tests may share it.

#include <filesystem>
#include <string_view>

namespace test {

inline std::filesystem::path cache_folder(std::string_view name) {
  return std::filesystem::path(SR_TEST_CACHE_DIR) / name;
}

}  // namespace test
