/*
 * Works out the game's folders as paths only; nothing here creates them. Data, state and cache
 * share one rule: an absolute XDG variable first, then a folder below home. So home() is asked,
 * and can throw, only when the variable gives nothing. The program's own folders come from the
 * link to the running executable.
 */
#include "app/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace app {
namespace {

// HOME, or the home folder the password database gives this user; never the working folder.
std::filesystem::path home() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && user->pw_dir[0] == '/')
    return user->pw_dir;
  throw std::runtime_error("no home folder to keep the game's files in: set HOME");
}

// An XDG variable counts only when it holds an absolute path.
std::filesystem::path base(const char* variable, const char* fallback_below_home) {
  if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
  return home() / fallback_below_home;
}

}  // namespace

std::filesystem::path data_dir() {
  return base("XDG_DATA_HOME", ".local/share") / "school-rescue";
}

std::filesystem::path state_dir() {
  return base("XDG_STATE_HOME", ".local/state") / "school-rescue";
}

std::filesystem::path cache_dir() {
  return base("XDG_CACHE_HOME", ".cache") / "school-rescue";
}

std::filesystem::path program_dir() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // An unreadable link gives an empty path instead of an exception.
  return error ? std::filesystem::path() : program.parent_path();
}

std::filesystem::path shipped_data_dir() {
  const std::filesystem::path program = program_dir();
  const std::filesystem::path installed = program.parent_path() / "share" / "school-rescue";
  std::error_code error;
  // A program in /opt/x/bin gets /opt/x/share/school-rescue, but only if that folder exists; a
  // build folder that happens to be called bin falls back to itself.
  return program.filename() == "bin" && std::filesystem::is_directory(installed, error) ? installed
                                                                                        : program;
}

}  // namespace app
