// tindlers-bot: plays the game headless for a span of days in a pattern of sessions and writes
// how it went, as a CSV and as a PNG plot. See Bot.h for the way it plays.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>
#include <cairo.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include "bot/Bot.h"
#include "bot/Pacing.h"
#include "platform/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

// Refuses an output path the run could not write at the end: an existing folder, a folder that
// is not there, or one this user may not write in. The last is tried for real (root passes
// every permission check, not a read-only disk): a file of our own is made beside the target
// and removed at once, so nothing is left behind.
std::string Unwritable(const std::string& path, const char* what) {
  if (path.empty()) return std::string(what) + " needs a file name";
  std::error_code ec;
  const fs::path p(path);
  if (fs::is_directory(p, ec)) return fmt::format("cannot write the {} {}: it is a folder", what, path);
  fs::path dir = p.parent_path();
  if (dir.empty()) dir = ".";
  if (!fs::is_directory(dir, ec))
    return fmt::format("cannot write the {} {}: there is no folder {}", what, path, dir.string());
  if (access(dir.c_str(), W_OK) != 0)
    return fmt::format("cannot write the {} {}: the folder {} is not writable", what, path, dir.string());
  if (fs::exists(p, ec) && access(p.c_str(), W_OK) != 0)
    return fmt::format("cannot write the {} {}: the file is not writable", what, path);
  std::string probe = (dir / ".tindlers-bot-XXXXXX").string();
  const int fd = mkstemp(probe.data());
  if (fd < 0) return fmt::format("cannot write the {} {}: the folder {} is not writable", what, path, dir.string());
  close(fd);
  unlink(probe.c_str());
  return {};
}

// One line on standard error, redrawn in place: how far the run is and where the game stands.
class ProgressBar {
 public:
  ProgressBar() : shown_(isatty(STDERR_FILENO) == 1), begun_(std::chrono::steady_clock::now()) {}
  void Show(double done, const bot::Sample& s) {
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    if (done < 1 && now - last_ < std::chrono::milliseconds(100)) return;
    last_ = now;
    constexpr int width = 30;
    const int full = static_cast<int>(done * width + 0.5);
    const double spent = std::chrono::duration<double>(now - begun_).count();
    std::fprintf(stderr, "\r[%s%s] %3.0f%%  day %.1f  pet %d  level %d  %.0f s ", std::string(full, '#').c_str(),
                 std::string(width - full, '.').c_str(), done * 100, s.day, s.bestPet, s.playerLevel, spent);
    std::fflush(stderr);
    drawn_ = true;
  }
  void End() {
    if (drawn_) std::fputc('\n', stderr);
    drawn_ = false;
  }

 private:
  bool shown_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point begun_, last_{};
};

int Play(int argc, char** argv) {
  CLI::App cli{"tindlers-bot: plays Tindlers headless, a simple player for a span of days, and plots the pacing."};
  std::string days = "30", sessions = "4x15m", csv = "pacing.csv", png = "pacing.png", resources, start;
  std::uint64_t seed = 1;
  bool quiet = false, adverts = false;
  std::string trace;
  cli.add_option("--days", days, "Calendar days to play (more than 0, at most ten years)")->capture_default_str();
  cli.add_option("--sessions", sessions, "Sessions a day and their length, e.g. 4x15m or 1x24h")->capture_default_str();
  cli.add_option("--csv", csv, "Where the pacing table goes")->capture_default_str();
  cli.add_option("--png", png, "Where the pacing plot goes")->capture_default_str();
  cli.add_option("--seed", seed, "Seed of the game's random source")->capture_default_str();
  cli.add_option("--start", start, "UTC time of the first session (default 2026-03-02T08:00:00Z)");
  cli.add_option("--resources", resources, "Folder holding the game's Config/ tables (default: beside the bot)");
  cli.add_flag("--adverts", adverts, "Also watch every advert the game offers a boost or a reward for");
  cli.add_option("--trace", trace,
                 "Write every move the bot makes to this file, as a script the game's --script replays");
  cli.add_flag("--quiet", quiet, "Print no summary at the end");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "tindlers-bot: " << e.what() << " (see --help)\n";
    return 2;
  }

  bot::Bot::Options options;
  std::string bad = bot::SessionPlan::Parse(days, sessions, &options.plan);
  if (bad.empty() && !start.empty()) {
    auto at = platform::DateTime::ParseIso8601(start);
    if (!at)
      bad = "--start needs a UTC time such as 2026-03-02T08:00:00Z, not '" + start + "'";
    else if (at->Year() + options.plan.days / 365.0 > 9000)
      bad = "--start is too late in the calendar for the span";
    else
      options.start = *at;
  }
  if (bad.empty()) bad = Unwritable(csv, "table");
  if (bad.empty()) bad = Unwritable(png, "plot");
  if (bad.empty() && fs::weakly_canonical(csv) == fs::weakly_canonical(png)) bad = "--csv and --png name the same file";
  if (!bad.empty()) {
    std::cerr << "tindlers-bot: " << bad << "\n";
    return 2;
  }
  options.seed = seed;
  options.adverts = adverts;
  std::ofstream traceFile;
  if (!trace.empty()) {
    traceFile.open(trace);
    if (!traceFile) {
      std::cerr << "tindlers-bot: cannot write the trace " << trace << "\n";
      return 2;
    }
    options.trace = &traceFile;
  }

  std::string why = bot::Bot::InstallServices(resources);
  if (!why.empty()) {
    std::cerr << "tindlers-bot: " << why << "\n";
    return 1;
  }
  const auto begun = std::chrono::steady_clock::now();
  bot::Bot player(options);
  ProgressBar bar;
  const bool played = player.Run([&](double done, const bot::Sample& s) { bar.Show(done, s); }, nullptr, &why);
  bar.End();
  if (!played) {
    std::cerr << "tindlers-bot: the game could not be played on: " << why << "\n";
    return 1;
  }
  const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();

  const std::string title = fmt::format("Tindlers pacing: {} days of {} sessions{}, seed {}", days,
                                        options.plan.SessionsText(), adverts ? ", every advert watched" : "", seed);
  std::string picture;
  if (!bot::PlotPng(player.Samples(), title, &picture, &why)) {
    std::cerr << "tindlers-bot: cannot draw the plot: " << why << "\n";
    return 1;
  }
  if (!platform::WriteFileAtomically(csv, bot::CsvText(player.Samples()), &why, 0644) ||
      !platform::WriteFileAtomically(png, picture, &why, 0644)) {
    std::cerr << "tindlers-bot: " << why << "\n";
    return 1;
  }
  if (!quiet)
    std::cout << bot::Summary(player.Samples(), player.Counted())
              << fmt::format("played in {:.1f} s; wrote {} and {}\n", spent, csv, png);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int rc = Play(argc, argv);
  // Hand back Cairo's and the fonts' caches, so a leak checker sees only real leaks.
  cairo_debug_reset_static_data();
  FcFini();
  return rc;
}
