#pragma once
// Sends the log to standard error and to the log file of this run.

#include <filesystem>

namespace app {

// Installs both sinks; the file is started anew each run. A file that cannot be opened is
// reported on standard error and the game goes on without it.
void start_logging(const std::filesystem::path& file);

}  // namespace app
