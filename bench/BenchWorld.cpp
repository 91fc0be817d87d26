/*
 * Builds the in-memory game state that scene benchmarks start from, and reduces their timings to
 * single figures. The world is global: it lives in the process-wide services, so building one
 * replaces whatever was there before. A full board is an ordinary world with a generated pet list,
 * and moving to SQLite copies the current store's entries, so the world and any extra settings
 * must be written first.
 */
#include "BenchWorld.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/ProcessEvent.h"
#include "platform/Services.h"
#include "platform/sim/SilentAudio.h"
#include "platform/sqlite/SqliteStore.h"
#include "state/OrvEncryption.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/GameSounds.h"

namespace bench {

namespace {

std::shared_ptr<platform::MemoryResources> ReadTables() {
  namespace fs = std::filesystem;
  auto resources = std::make_shared<platform::MemoryResources>();
  for (auto& entry : fs::directory_iterator(fs::path(TINDLERS_SOURCE_DIR) / "data")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The key drops folder and extension, so data/X.json is stored as Config/X.
    resources->Put("Config/" + entry.path().stem().string(), state::OrvEncryption::SimpleEncryptBytes(bytes));
  }
  return resources;
}

}  // namespace

std::shared_ptr<platform::MemoryResources> ShippedTables() {
  // Read once: a benchmark that builds its world in the timed loop measures the game, not the disk.
  static const auto tables = ReadTables();
  return tables;
}

void World(int level, int bestPet, const std::vector<int>& pets) {
  // The resets come first because they would otherwise undo the installs and store writes below.
  platform::ProcessState::ResetAll();
  platform::Services::Reset();
  platform::Log::SetQuiet(true);
  platform::Services::Install<platform::IResources>(ShippedTables());
  platform::Services::SetStore(std::make_shared<platform::MemoryStore>());
  platform::Services::Install<platform::IAudio>(std::make_shared<platform::SilentAudio>(ui::GameSounds()));
  platform::Services::Clock().SetFixed(platform::DateTime(2026, 1, 1, 0, 0, 0));
  auto& store = platform::Services::Store();
  store.SetInt("IsFinishTutorial", 1);
  store.SetInt("Stage1Level", level);
  store.SetInt("Stage1MaxLevel", bestPet);
  std::vector<state::StandStateStruct> list;
  for (int pet : pets) list.emplace_back(2, 0, pet);
  state::PlayerPrefsManager::SetStandState(list);
}

void FullBoardWorld(int stands) {
  std::vector<int> pets;
  // With 55 stands, i = 49 gives pet 50 and i = 50 wraps to pet 1, so pets 1 to 5 appear twice; 50
  // stands or fewer hold no pair.
  for (int i = 0; i < stands; ++i) pets.push_back(1 + i % 50);
  World(50, 50, pets);
}

std::string OnSqliteSave(const std::string& dir) {
  auto entries = platform::Services::Store().All();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  auto opened = platform::OpenSaveStore(dir);
  if (!opened.store) return opened.error.empty() ? "the save did not open" : opened.error;
  auto& save = *opened.store;
  // Clears keys left by an earlier use of the same folder, which the copy would not overwrite.
  save.DeleteAll();
  for (const auto& e : entries) {
    if (const auto* i = std::get_if<std::int32_t>(&e.value))
      save.SetInt(e.key, *i);
    else if (const auto* f = std::get_if<float>(&e.value))
      save.SetFloat(e.key, *f);
    else
      save.SetString(e.key, std::get<std::string>(e.value));
  }
  // Switched only after the copy, so a failed opening leaves the previous store installed.
  platform::Services::SetStore(opened.store);
  return {};
}

double Percentile(std::vector<double> samples, double p) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  // Four samples at 0.5 pick index 2, the upper middle; p = 1 would index past the end, hence the
  // cap.
  return samples[std::min(samples.size() - 1, static_cast<std::size_t>(static_cast<double>(samples.size()) * p))];
}

double Mean(const std::vector<double>& samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (double v : samples) sum += v;
  return sum / static_cast<double>(samples.size());
}

}  // namespace bench
