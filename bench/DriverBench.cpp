// The whole game scene driven by the automation driver on a full board: 55 stands, each with an
// earning pet, the HUD, the 44-row shop and every popup in the scene, on the SQLite save the
// game plays on (every write committed as it is made).
//  - How many game seconds the driver simulates per wall-clock second while running
//    `seconds 3600` (counter game_seconds_per_wall_second; reproducing a long session has to be
//    quick, the goal is above 2000).
//  - What one frame of that scene costs with every boost running (all six boost counters and
//    their multipliers, double money), as a fraction of the 16.7 ms a frame has at 60 fps
//    (counter frame_budget_fraction). That the boosts took is measured in the same loop: each
//    pet's earnings are counted as they happen (counter gold_increments), and
//    earning_cycle_seconds is the game time one pet takes from one to the next (3 s without
//    boosts).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "app/Driver.h"
#include "app/GameScene.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/sim/SilentAudio.h"
#include "ui/kit/GameSounds.h"
#include "state/OrvEncryption.h"
#include "state/PlayerPrefsManager.h"

namespace {

namespace fs = std::filesystem;

// A save folder of its own for one benchmark, removed after it.
class ScratchSave {
 public:
  ScratchSave() {
    std::string tmpl = (fs::temp_directory_path() / "tindlers-driver-XXXXXX").string();
    if (::mkdtemp(tmpl.data())) dir_ = tmpl;
  }
  ~ScratchSave() {
    platform::Services::SetStore(std::make_shared<platform::MemoryStore>());  // the file closes first
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  // Moves the world built so far onto the save; false (the run skipped) when it cannot open.
  bool Use(benchmark::State& state) {
    std::string why = dir_.empty() ? "no scratch folder" : bench::OnSqliteSave(dir_);
    if (!why.empty()) state.SkipWithError(why.c_str());
    return why.empty();
  }

 private:
  std::string dir_;
};

constexpr double kFrameBudgetSeconds = 1.0 / 60;
constexpr int kStands = 55;

class ScriptedGame {
 public:
  ScriptedGame() : driver_(out_, err_) {}
  bool Do(const std::string& line, benchmark::State& state) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    std::string error;
    if (driver_.Execute(words, &error)) return true;
    state.SkipWithError((line + ": " + error).c_str());
    return false;
  }
  bool FullBoard(benchmark::State& state) {
    auto* board = Board();
    if (board && board->AllCats.size() == kStands) return true;
    state.SkipWithError("the board did not restore 55 pets");
    return false;
  }
  board::CatObjectGroup* Board() { return driver_.Game() ? driver_.Game()->Board() : nullptr; }

 private:
  std::ostringstream out_, err_;
  app::Driver driver_;
};

void BM_DriverHourOnFullBoard(benchmark::State& state) {
  bench::FullBoardWorld(kStands);
  ScratchSave save;
  if (!save.Use(state)) return;
  {
    ScriptedGame game;
    if (!game.Do("start", state) || !game.FullBoard(state)) return;
    double simulated = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
      if (!game.Do("seconds 3600", state)) break;
      simulated += 3600;
    }
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["game_seconds_per_wall_second"] = spent.count() > 0 ? simulated / spent.count() : 0;
    if (!game.FullBoard(state)) return;
  }
  platform::ProcessState::ResetAll();
}
BENCHMARK(BM_DriverHourOnFullBoard)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_DriverFrameWithEveryBoost(benchmark::State& state) {
  bench::FullBoardWorld(kStands);
  auto& store = platform::Services::Store();
  // The six boost counters, long enough to outlast the run.
  for (const char* counter :
       {"SpeedUp", "SpeedUp4X", "SpeedUpX", "MoneyXTimer", "TapOpenAllBoxTimer", "TapMergePetTimer"})
    store.SetInt(counter, 86400);
  store.SetFloat("Stage1SpeedUpMultiplyTimes", 2);
  store.SetFloat("Stage1SpeedUpMultiplyTimesAdd", 4);
  store.SetFloat("Stage1SpeedUpXMultiplyTimesAdd", 2);
  store.SetInt("Stage1XMoneyEarnAdd", 3);
  store.SetInt("DoubleMoneyTime", 86400);
  ScratchSave save;
  if (!save.Use(state)) return;
  {
    ScriptedGame game;
    // Past the first cycles, so the float-up pool is warm and the boosts have been applied.
    if (!game.Do("start", state) || !game.Do("seconds 5", state) || !game.FullBoard(state)) return;
    const auto& cats = game.Board()->AllCats;
    // A pet's timer counts up the frame times to its cycle and is set back to zero when the pet
    // earns: a timer at zero after a frame is one earning in that frame. Read off the clock.
    std::int64_t increments = 0;
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
      const auto t0 = std::chrono::steady_clock::now();
      const bool ran = game.Do("frames 1", state);
      spent += std::chrono::steady_clock::now() - t0;
      if (!ran) break;
      for (const auto* cat : cats) increments += cat->EarnCheckTimer == 0.0f;
    }
    const double frames = static_cast<double>(state.iterations());
    const double perFrame = frames > 0 ? std::chrono::duration<double>(spent).count() / frames : 0;
    state.counters["frame_budget_fraction"] = perFrame / kFrameBudgetSeconds;
    state.counters["gold_increments"] = static_cast<double>(increments);
    state.counters["earning_cycle_seconds"] =
        increments > 0 ? frames / 60 * static_cast<double>(cats.size()) / static_cast<double>(increments) : 0;
    if (!game.FullBoard(state)) return;
  }
  platform::ProcessState::ResetAll();
}
BENCHMARK(BM_DriverFrameWithEveryBoost)->Unit(benchmark::kMicrosecond);

}  // namespace
