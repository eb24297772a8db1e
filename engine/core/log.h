#pragma once
// The log: lines with a level, sent to every installed sink (standard error and the log file in
// the game; a capture in tests). Process-wide on purpose: any layer may need to report.

#include <sstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { kDebug, kInfo, kWarning, kError };

std::string_view to_string(LogLevel level);

// A destination for log lines. Sinks are called in order of installation.
using LogSink = std::function<void(LogLevel, std::string_view line)>;

class Log {
 public:
  // Installs a sink and returns its id for remove_sink.
  static int add_sink(LogSink sink);
  static void remove_sink(int id);
  // Lines below this level are dropped before reaching any sink. Default: kInfo.
  static void set_min_level(LogLevel level);

  static void write(LogLevel level, std::string_view line);
};

// Joins the arguments as a stream would print them: log_info("loaded ", n, " rooms").
template <class... A>
std::string concat(const A&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

template <class... A>
void log_debug(const A&... parts) {
  Log::write(LogLevel::kDebug, concat(parts...));
}
template <class... A>
void log_info(const A&... parts) {
  Log::write(LogLevel::kInfo, concat(parts...));
}
template <class... A>
void log_warning(const A&... parts) {
  Log::write(LogLevel::kWarning, concat(parts...));
}
template <class... A>
void log_error(const A&... parts) {
  Log::write(LogLevel::kError, concat(parts...));
}

// Collects the lines written while it lives; for tests and for the autoplayer's error watch.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  // True when some captured line of at least `level` contains `fragment`.
  bool contains(std::string_view fragment, LogLevel level = LogLevel::kDebug) const;
  int count(LogLevel level) const;

 private:
  std::vector<Line> lines_;
  int sink_id_;
};

}  // namespace engine
