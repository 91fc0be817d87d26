#pragma once
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace platform {

enum class LogLevel { Log, Warning, Error };

// The game's diagnostics, at the three levels the game uses, through spdlog. Lines can be
// captured in memory so tests can check what was said.
class Log {
 public:
  static void Write(LogLevel level, const std::string& line);

  template <typename... A>
  static void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Log, fmt::format(f, std::forward<A>(a)...));
  }
  template <typename... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
  }
  template <typename... A>
  static void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
  }

  struct Line {
    LogLevel level;
    std::string text;
  };
  // Start keeping every line in memory (tests); Captured() returns them.
  static void StartCapture();
  static void StopCapture();
  static const std::vector<Line>& Captured();
  static bool Contains(LogLevel level, const std::string& fragment);
  static int Count(LogLevel level, const std::string& fragment);

  // Send lines to a file instead of standard error; empty path restores standard error.
  static void SetFile(const std::string& path);
  // Lines below this level are not printed (they are still captured).
  static void SetMinimumPrinted(LogLevel level);
  static void SetQuiet(bool quiet);
};

const char* LogLevelName(LogLevel level);

}  // namespace platform
