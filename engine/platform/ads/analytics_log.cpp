/*
 * Turns an event into one JSON line and appends it to the log's file. The name goes through
 * json_string, the time is stamped as the line is written, and the state of the stream afterwards
 * decides the result.
 */
#include "engine/platform/ads/analytics_log.h"

#include <ctime>
#include <fstream>

#include "engine/core/log.h"

namespace engine::ads {
namespace {

std::string utc_now() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace

std::string json_string(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

bool AnalyticsLog::append(std::string_view event) {
  if (file_.empty()) return true;
  // The data folder may not exist yet, as when the preferences live elsewhere.
  std::error_code ignored;
  // The error is dropped because a bare file name has an empty parent and can still open; a folder
  // that is really missing makes the stream below fail.
  std::filesystem::create_directories(file_.parent_path(), ignored);
  std::ofstream out(file_, std::ios::app);
  out << "{\"event\":" << json_string(event) << ",\"time\":" << json_string(utc_now()) << "}\n";
  if (out.good()) return true;
  if (!warned_) log_warning("ads: cannot write the analytics file ", file_.string());
  warned_ = true;
  return false;
}

}  // namespace engine::ads
