/*
 * Keeps one process-wide list of sinks and hands each line that passes the minimum level to them,
 * within the call to write. LogCapture is itself such a sink: it installs itself on construction
 * and uses the returned id to remove itself on destruction.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct Installed {
  int id;
  LogSink sink;
};

struct LogState {
  std::vector<Installed> sinks;
  int next_id = 1;
  LogLevel min_level = LogLevel::kInfo;
};

// Built on first call, so logging also works while other files' statics are still being
// initialized.
LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

std::string_view to_string(LogLevel level) {
  switch (level) {
    case LogLevel::kDebug: return "debug";
    case LogLevel::kInfo: return "info";
    case LogLevel::kWarning: return "warning";
    case LogLevel::kError: return "error";
  }
  return "?";
}

int Log::add_sink(LogSink sink) {
  auto& s = state();
  s.sinks.push_back({s.next_id, std::move(sink)});
  // Ids count up from 1 and removal frees none, so a stale id can't remove a later sink.
  return s.next_id++;
}

void Log::remove_sink(int id) {
  auto& sinks = state().sinks;
  std::erase_if(sinks, [id](const Installed& i) { return i.id == id; });
}

void Log::set_min_level(LogLevel level) { state().min_level = level; }

void Log::write(LogLevel level, std::string_view line) {
  auto& s = state();
  if (level < s.min_level) return;
  // A copy, so that a sink may install or remove sinks while it is called.
  auto sinks = s.sinks;
  for (auto& installed : sinks) installed.sink(level, line);
}

// The sink holds `this`, so the capture must stay at one address while installed. Lines below the
// minimum level don't reach it.
LogCapture::LogCapture()
    : sink_id_(Log::add_sink([this](LogLevel level, std::string_view line) {
        lines_.push_back({level, std::string(line)});
      })) {}

LogCapture::~LogCapture() { Log::remove_sink(sink_id_); }

bool LogCapture::contains(std::string_view fragment, LogLevel level) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.level >= level && l.text.find(fragment) != std::string::npos;
  });
}

// Counts an exact level, whereas contains also accepts higher ones.
int LogCapture::count(LogLevel level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const Line& l) { return l.level == level; }));
}

}  // namespace engine
