#include "app/paths.h"

#include <cstdlib>

namespace app {
namespace {

// An XDG variable counts only when it holds an absolute path.
std::filesystem::path base(const char* variable, const char* fallback_below_home) {
  if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  const std::filesystem::path root = home && home[0] ? home : ".";
  return root / fallback_below_home;
}

}  // namespace

std::filesystem::path data_dir() { return base("XDG_DATA_HOME", ".local/share") / "school-rescue"; }

std::filesystem::path state_dir() {
  return base("XDG_STATE_HOME", ".local/state") / "school-rescue";
}

std::filesystem::path cache_dir() { return base("XDG_CACHE_HOME", ".cache") / "school-rescue"; }

std::filesystem::path program_dir() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace app
