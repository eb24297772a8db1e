/*
 * Starts an outside program to open an address, and passes text through SDL's clipboard.
 * open_address launches opener_ with a filtered environment and remembers the child in running_.
 * Ended children leave that list through reap_finished, which does not block, or wait_for_openers,
 * which does; both have report_end log how the opener ended. The clipboard methods need SDL's
 * video part running.
 */
#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/os_services.h"

extern char** environ;

namespace engine {

namespace {

// What a browser or mail program started for the player needs: where it runs, for whom, which
// display and session bus, which language.
bool passed_to_opener(std::string_view entry) {
  static constexpr std::string_view kNames[] = {"PATH",
                                                "HOME",
                                                "USER",
                                                "LOGNAME",
                                                "SHELL",
                                                "DISPLAY",
                                                "XAUTHORITY",
                                                "WAYLAND_DISPLAY",
                                                "XDG_RUNTIME_DIR",
                                                "XDG_SESSION_TYPE",
                                                "XDG_CURRENT_DESKTOP",
                                                "XDG_DATA_DIRS",
                                                "XDG_CONFIG_DIRS",
                                                "XDG_DATA_HOME",
                                                "XDG_CONFIG_HOME",
                                                "XDG_CACHE_HOME",
                                                "DBUS_SESSION_BUS_ADDRESS",
                                                "BROWSER",
                                                "LANG",
                                                "LANGUAGE",
                                                "TZ"};
  // Without a '=' the whole entry counts as the name, since substr takes npos as the rest.
  // "LANG=de" gives "LANG", and "PATHS=x" does not pass for PATH.
  const std::string_view name = entry.substr(0, entry.find('='));
  if (name.starts_with("LC_")) return true;
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

}  // namespace

std::vector<std::string> opener_environment(const char* const* environment) {
  std::vector<std::string> kept;
  for (const char* const* entry = environment; entry && *entry; ++entry)
    if (passed_to_opener(*entry)) kept.emplace_back(*entry);
  return kept;
}

DesktopOsServices::DesktopOsServices(std::string opener) : opener_(std::move(opener)) {}

// Openers still running are left to finish on their own; the system reaps them after us.
DesktopOsServices::~DesktopOsServices() {
  reap_finished();
}

bool DesktopOsServices::open_address(std::string_view address) {
  // Collects openers that ended since the last call, so that they don't pile up as zombies while
  // the game runs.
  reap_finished();
  if (!openable_address(address)) {
    log_info("os: not an address this desktop opens: ", address);
    return false;
  }
  // The view need not end in a null and argv wants writable text, hence the copy; after the spawn
  // it moves into running_.
  std::string argument(address);
  char* argv[] = {opener_.data(), argument.data(), nullptr};
  // Its own process group, so that a Ctrl-C meant for the game leaves the browser alone.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  // Nothing for it to read from the game's terminal.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  std::vector<std::string> environment = opener_environment(environ);
  std::vector<char*> envp;
  // envp points into these strings, so environment must be complete before this loop and stay
  // unchanged until the spawn.
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  // The error comes back as the result, not in errno. Zero means only that the opener started;
  // whether it opened the address shows later in its exit status.
  const int failed = posix_spawnp(&pid, opener_.c_str(), &files, &attributes, argv, envp.data());
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  if (failed != 0) {
    log_warning("os: could not start ", opener_, ": ", std::strerror(failed));
    return false;
  }
  log_info("os: ", opener_, " (pid ", pid, ") opens ", address);
  running_.push_back({pid, std::move(argument)});
  return true;
}

bool DesktopOsServices::share_text(std::string_view text) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  const std::string copy(text);
  if (SDL_SetClipboardText(copy.c_str()) != 0) {
    log_warning("os: the clipboard refused the text: ", SDL_GetError());
    return false;
  }
  log_info("os: copied to the clipboard: ", text);
  return true;
}

std::string DesktopOsServices::clipboard_text() const {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return {};
  // SDL allocates this buffer and SDL_free must release it, so the text is copied out first; null
  // becomes an empty string.
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

// Blocks until the openers in running_ have ended. With exits 0 and 3 and one killed by a signal
// it returns 2; openers reaped earlier are not counted.
int DesktopOsServices::wait_for_openers() {
  int failures = 0;
  for (const Started& started : running_) {
    int status = 0;
    pid_t waited = 0;
    // A signal to the game can break off the wait, which then starts again; another error leaves
    // waited at -1 and counts as a failure.
    while ((waited = waitpid(started.pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (waited != started.pid || !report_end(started, status)) ++failures;
  }
  running_.clear();
  return failures;
}

void DesktopOsServices::reap_finished() {
  std::erase_if(running_, [this](const Started& started) {
    int status = 0;
    const pid_t waited = waitpid(started.pid, &status, WNOHANG);
    if (waited == started.pid) report_end(started, status);
    // 0 means still running, so the entry stays. The pid or -1 drops it, as a child that can't be
    // waited for would never report its end.
    return waited != 0;
  });
}

bool DesktopOsServices::report_end(const Started& started, int status) const {
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    log_info("os: ", opener_, " (pid ", started.pid, ") opened ", started.address);
    return true;
  }
  // waitpid without WUNTRACED reports ended children only, so one that did not exit was killed by
  // a signal.
  if (WIFEXITED(status)) {
    log_warning("os: ", opener_, " (pid ", started.pid, ") could not open ", started.address,
                ": it ended with status ", WEXITSTATUS(status));
  } else {
    log_warning("os: ", opener_, " (pid ", started.pid, ") was stopped by signal ",
                WTERMSIG(status), " opening ", started.address);
  }
  return false;
}

}  // namespace engine
