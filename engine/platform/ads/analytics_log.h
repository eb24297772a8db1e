#pragma once
// The network's record of named analytics events: one JSON object a line,
// {"event":"ad_rewarded","time":"2026-12-23T13:20:05Z"} (UTC wall time), appended to a file.
// Events are rare (one per ad shown), so each append opens and closes the file, making its
// folder first when it is missing.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::ads {

class AnalyticsLog {
 public:
  // An empty path records nothing.
  explicit AnalyticsLog(std::filesystem::path file = {}) : file_(std::move(file)) {}

  // Appends one event; false when the file cannot be written (logged once).
  bool append(std::string_view event);
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  bool warned_ = false;
};

// `text` as a JSON string literal, quotes included.
std::string json_string(std::string_view text);

}  // namespace engine::ads
