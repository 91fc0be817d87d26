/*
 * Holds one process-wide log state and sends each written line through it: first into the
 * in-memory capture, then past the quiet flag and the minimum level to an spdlog logger. The state
 * creates a standard error logger the first time it is asked for, and SetFile puts another in its
 * place. Count and Contains search the captured lines, so they find nothing unless StartCapture
 * ran before the lines were written.
 */
#include "platform/Log.h"

#include <memory>
#include <mutex>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace platform {
namespace {

struct LogState {
  std::shared_ptr<spdlog::logger> logger;
  bool capture = false;
  bool quiet = false;
  LogLevel minimum = LogLevel::Log;
  std::vector<Log::Line> lines;
};

// Background writers (the events file, the network) log too.
std::recursive_mutex& Lock() {
  // Recursive, so a thread that already holds it can log again without deadlocking on itself.
  static std::recursive_mutex m;
  return m;
}

LogState& State() {
  // Never torn down: whatever reports from a static's destructor still has a log to write to.
  static LogState& s = *new LogState;
  if (!s.logger) {
    s.logger = std::make_shared<spdlog::logger>("tindlers", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    s.logger->set_pattern("[%l] %v");
    // The logger itself lets everything through; Write does the filtering before calling it.
    s.logger->set_level(spdlog::level::trace);
  }
  return s;
}

spdlog::level::level_enum ToSpd(LogLevel l) {
  switch (l) {
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    default: return spdlog::level::info;
  }
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    default: return "log";
  }
}

void Log::Write(LogLevel level, const std::string& line) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  auto& s = State();
  // Captured before the quiet and level tests: with the minimum at Error, a Warning is kept for
  // Count but not printed.
  if (s.capture) s.lines.push_back({level, line});
  if (s.quiet || level < s.minimum) return;
  s.logger->log(ToSpd(level), line);
  // Flushed line by line, so what was logged last is not left in a buffer if the process dies.
  s.logger->flush();
}

void Log::StartCapture() {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  State().capture = true;
  State().lines.clear();
}
void Log::StopCapture() {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  State().capture = false;
  // Stopping also discards the lines, so read or count them first.
  State().lines.clear();
}
const std::vector<Log::Line>& Log::Captured() { return State().lines; }

int Log::Count(LogLevel level, const std::string& fragment) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  int n = 0;
  // The level must match exactly and the fragment is a case-sensitive substring; an empty fragment
  // counts every line of that level.
  for (auto& l : State().lines)
    if (l.level == level && l.text.find(fragment) != std::string::npos) ++n;
  return n;
}
bool Log::Contains(LogLevel level, const std::string& fragment) { return Count(level, fragment) > 0; }

void Log::SetFile(const std::string& path) {
  std::lock_guard<std::recursive_mutex> lock(Lock());
  auto& s = State();
  // The sink is built before the logger is replaced: if the file cannot be opened, spdlog throws
  // and the old logger stays. The false flag appends to an existing file instead of emptying it.
  spdlog::sink_ptr sink;
  if (path.empty())
    sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  else
    sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
  s.logger = std::make_shared<spdlog::logger>("tindlers", sink);
  s.logger->set_pattern("[%l] %v");
  s.logger->set_level(spdlog::level::trace);
}

void Log::SetMinimumPrinted(LogLevel level) { State().minimum = level; }
void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

}  // namespace platform
