#pragma once
// Sends the log to standard error and to the log file of this run.

#include <filesystem>
#include <string_view>

namespace app {

// Installs both sinks; the file is started anew each run. A file that cannot be opened is
// reported on standard error and the game goes on without it.
void start_logging(const std::filesystem::path& file);

// Drops lines below the level named "debug", "info", "warning" or "error".
void log_from_level(std::string_view name);

}  // namespace app
