#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

struct CommandRun {
  int status;  // the exit code, -1 when it did not exit normally
  std::string output;  // standard output and standard error together
};

// Runs a built program with shell-quoted arguments and collects what it printed.
inline CommandRun RunCommand(const std::string& program, const std::string& args) {
  const std::string command = "'" + program + "' " + args + " 2>&1";
  CommandRun run{-1, {}};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

inline std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace testsupport
