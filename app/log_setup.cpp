/*
 * Connects the engine's log to standard error and to a file, in that order, so messages still show
 * when the file cannot be opened.
 */
#include "app/log_setup.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <system_error>

#include "engine/core/log.h"

namespace app {

void start_logging(const std::filesystem::path& file) {
  engine::Log::add_sink([](engine::LogLevel level, std::string_view line) {
    std::cerr << "[" << engine::to_string(level) << "] " << line << '\n';
  });

  // With an error code this call does not throw; a missing folder shows up as a failed open below.
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  auto out = std::make_shared<std::ofstream>(file, std::ios::trunc);
  if (!*out) {
    std::cerr << "school-rescue: cannot write the log file " << file << "\n";
    return;
  }
  // The sink shares ownership of the stream, which keeps it open after this function returns.
  engine::Log::add_sink([out](engine::LogLevel level, std::string_view line) {
    *out << "[" << engine::to_string(level) << "] " << line << '\n';
    // Keeps the last lines if the game crashes.
    out->flush();
  });
}

void log_from_level(std::string_view name) {
  using engine::LogLevel;
  // An unknown name changes nothing.
  for (const LogLevel level :
       {LogLevel::kDebug, LogLevel::kInfo, LogLevel::kWarning, LogLevel::kError})
    if (engine::to_string(level) == name) engine::Log::set_min_level(level);
}

}  // namespace app
