// What one frame of the board costs with every stand holding an earning pet: 55 pets run their
// earning step, blink, and float up their gold (the float-ups come from the pool), the spawner
// runs its state machine. Reported as the fraction of a 60 fps frame (16.7 ms) it takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/BoardAssembly.h"
#include "app/UiBuilder.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "economy/GameInfo.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessRunner.h"
#include "state/OrvEncryption.h"
#include "state/PlayerPrefsManager.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60;

std::vector<std::uint8_t> Enciphered(const std::string& table) {
  auto path = std::filesystem::path(TINDLERS_SOURCE_DIR) / "tests" / "support" / "fixtures" / "config" / (table + ".json");
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return state::OrvEncryption::SimpleEncryptBytes(bytes);
}

void BM_BoardFrameWith55EarningPets(benchmark::State& state) {
  platform::ProcessState::ResetAll();
  platform::Services::Reset();
  platform::Log::SetQuiet(true);
  platform::Services::Clock().SetFixed(platform::DateTime(2026, 3, 14, 9, 0, 0));
  auto resources = std::make_shared<platform::MemoryResources>();
  for (const char* table : {"PlaceData", "PetData"}) resources->Put(std::string("Config/") + table, Enciphered(table));
  platform::Services::Install<platform::IResources>(resources);

  using state::PlayerPrefsManager;
  platform::Services::Store().SetInt("IsFinishTutorial", 1);
  PlayerPrefsManager::SetLevel(50);
  std::vector<state::StandStateStruct> stands;
  for (int i = 0; i < 55; ++i) stands.emplace_back(2, 0, 1 + i % 50);
  PlayerPrefsManager::SetStandState(stands);

  {
    platform::Scene scene(1);
    app::UiBuilder ui(scene);
    auto* hud = ui.Canvas("HUD", 0);
    scene.CreateObject("GameInfo")->AddComponent<economy::GameInfo>();
    auto* board = app::BuildBoard(scene, ui, hud);
    platform::HeadlessRunner run(scene, 60);
    // Past the first cycles, so the float-up pool is warm and pets are out of phase.
    run.Seconds(10);
    if (board->AllCats.size() != 55) state.SkipWithError("the board did not restore 55 pets");
    // Spread the pets over the cycle, as pets bought at different times are.
    for (std::size_t i = 0; i < board->AllCats.size(); ++i)
      board->AllCats[i]->EarnCheckTimer = 3.0f * static_cast<float>(i) / 55.0f;

    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) scene.Step(1.0f / 60);
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    double perFrame = state.iterations() > 0 ? spent.count() / static_cast<double>(state.iterations()) : 0;
    state.counters["frame_budget_fraction"] = perFrame / kFrameBudgetSeconds;
    state.counters["objects"] = static_cast<double>(scene.ObjectCount());
  }
  platform::ProcessState::ResetAll();
}
BENCHMARK(BM_BoardFrameWith55EarningPets)->Unit(benchmark::kMicrosecond);

}  // namespace
