// What the window costs, measured offscreen with the real game scene and the real art, each
// figure beside its goal (a ratio to it: below 1 meets it):
//  - BM_SceneToFirstDraw540: from creating the game scene to its first frame drawn at 540×960,
//    pictures read from their files. Not launch to first frame: the process's start, its
//    libraries, the display and the read-ahead of pictures are left out (scripts/bench times
//    the real process's launch to first frame beside it).
//  - BM_IdleBoard540: one frame of a board of six pets (the game's step and the drawing); the
//    share of a core it takes at 60 frames a second, from the mean frame (a core's share is
//    the frames' sum: the few frames that redraw much count in full); goal 10 %. Beside it the
//    same frames drawn whole (whole_frame_mean_ms) and the share of the screen drawn again.
//  - BM_PopupShade1080: a frame with the welcome-back popup and its full-screen shade over a
//    full board at 1080×1920; its slowest percent of frames against a 60 Hz frame's budget;
//    goal 25 %. Timed on the drawing thread's own clock: on a shared machine the wall clock
//    also counts other programs' turns, and one such wait is a whole percentile of 300
//    frames (the wall clock's figure is shown beside it).
//  - The renderer's pixels held (pictures, copies) on the idle board: what the drawing adds to
//    the window's memory; goal 60 MB for the whole window.
// The window itself (launch to first frame, resident memory, a core's share) is measured by
// bench/window-figures.sh, which scripts/bench runs where a virtual display can be started.
#if TINDLERS_HAS_DESKTOP

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "BenchWorld.h"
#include "app/Driver.h"
#include "app/GameScene.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/ProcessEvent.h"
#include "platform/Services.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/SpriteLibrary.h"
#include "platform/sim/SilentAudio.h"
#include "state/PlayerPrefsManager.h"
#include "ui/PopupManager.h"
#include "ui/kit/GameSounds.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kBudgetMs = 1000.0 / 60;

// A returning player's save: the tutorial done, six pets of levels 1, 1, 2, 2, 3, 3 on the
// stands.
void SixPets() { bench::World(1, 3, {1, 1, 2, 2, 3, 3}); }

double Median(std::vector<double> v) { return bench::Percentile(std::move(v), 0.5); }
double P99(std::vector<double> v) { return bench::Percentile(std::move(v), 0.99); }
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }
// Milliseconds of processor time this thread has used.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void BM_SceneToFirstDraw540(benchmark::State& state) {
  std::vector<double> ms;
  for (auto _ : state) {
    SixPets();
    std::ostringstream out, err;
    auto t0 = Clock::now();
    {
      app::Driver driver(out, err);
      std::string error;
      if (!driver.Execute({"start"}, &error)) {
        state.SkipWithError(error.c_str());
        return;
      }
      auto& scene = driver.Game()->scene();
      scene.Step(1.0f / 60);
      platform::OffscreenRenderer screen(540, 960, platform::SpriteLibrary::DefaultArtDir());
      screen.Draw(scene);
      ms.push_back(Ms(t0, Clock::now()));
    }
    platform::ProcessState::ResetAll();
  }
  state.counters["scene_to_first_draw_ms"] = Median(ms);
  state.counters["of_goal"] = Median(ms) / 150;
}

void BM_IdleBoard540(benchmark::State& state) {
  SixPets();
  {
    std::ostringstream out, err;
    app::Driver driver(out, err);
    std::string error;
    if (!driver.Execute({"start"}, &error) || !driver.Execute({"seconds", "2"}, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    auto& scene = driver.Game()->scene();
    platform::OffscreenRenderer screen(540, 960, platform::SpriteLibrary::DefaultArtDir());
    // Beside it, in the same loop, the same frames drawn whole each time.
    platform::OffscreenRenderer whole(540, 960, platform::SpriteLibrary::DefaultArtDir());
    whole.renderer().SetDamageTracking(false);
    for (int i = 0; i < 60; ++i) {  // the caches fill
      scene.Step(1.0f / 60);
      screen.Draw(scene);
      whole.Draw(scene);
    }
    std::vector<double> ms, wholeMs;
    double damaged = 0;
    for (auto _ : state) {
      auto t0 = Clock::now();
      scene.Step(1.0f / 60);
      auto t1 = Clock::now();
      screen.Draw(scene);
      auto t2 = Clock::now();
      whole.Draw(scene);
      auto t3 = Clock::now();
      ms.push_back(Ms(t0, t2));
      wholeMs.push_back(Ms(t0, t1) + Ms(t2, t3));
      damaged += screen.renderer().stats().damagedPixels;
    }
    state.counters["whole_frame_mean_ms"] = bench::Mean(wholeMs);
    state.counters["damaged_share"] = damaged / (540.0 * 960.0 * static_cast<double>(ms.size()));
    const double mean = bench::Mean(ms);
    const double share = mean * 60 / 1000;
    state.counters["mean_frame_ms"] = mean;
    state.counters["median_frame_ms"] = Median(ms);
    state.counters["core_share"] = share;
    state.counters["of_goal"] = share / 0.10;
    const double held = static_cast<double>(screen.renderer().sprites().PixelBytes()) / (1024 * 1024);
    state.counters["pixels_held_MB"] = held;
  }
  platform::ProcessState::ResetAll();
}

void BM_PopupShade1080(benchmark::State& state) {
  bench::FullBoardWorld(55);
  {
    std::ostringstream out, err;
    app::Driver driver(out, err);
    std::string error;
    if (!driver.Execute({"start"}, &error) || !driver.Execute({"seconds", "3"}, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    auto& scene = driver.Game()->scene();
    platform::OffscreenRenderer screen(1080, 1920, platform::SpriteLibrary::DefaultArtDir());
    std::vector<double> board, popup, popupWall;
    auto frame = [&](std::vector<double>* cpu, std::vector<double>* wall) {
      scene.Step(1.0f / 60);
      const auto t0 = Clock::now();
      const double c0 = ThreadMs();
      screen.Draw(scene);
      if (cpu) cpu->push_back(ThreadMs() - c0);
      if (wall) wall->push_back(Ms(t0, Clock::now()));
    };
    for (int i = 0; i < 30; ++i) frame(nullptr, nullptr);
    for (int i = 0; i < 120; ++i) frame(&board, nullptr);
    ui::PopupManager::Instance()->ShowPopupBackEarn(123456, "BackEarn");
    for (int i = 0; i < 60; ++i) frame(nullptr, nullptr);  // opened, grown in, settled
    for (auto _ : state) frame(&popup, &popupWall);
    state.counters["median_ms"] = Median(popup);
    state.counters["p99_ms"] = P99(popup);
    state.counters["p99_wall_ms"] = P99(popupWall);
    state.counters["p99_of_budget"] = P99(popup) / kBudgetMs;
    state.counters["of_goal"] = P99(popup) / kBudgetMs / 0.25;
    state.counters["popup_over_board"] = Median(popup) / Median(board);
  }
  platform::ProcessState::ResetAll();
}

}  // namespace

BENCHMARK(BM_SceneToFirstDraw540)->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleBoard540)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopupShade1080)->Iterations(300)->Unit(benchmark::kMillisecond);

#endif  // TINDLERS_HAS_DESKTOP
