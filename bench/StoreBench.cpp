// What one saved write costs: the SQLite save store against the plain alternative of rewriting a
// whole JSON save file and syncing it on every write. Gold alone is written five times a second.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/sqlite/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder on the same disk a save would use (TMPDIR moves it).
class ScratchDir {
 public:
  ScratchDir() {
    std::string tmpl = (fs::temp_directory_path() / "tindlers-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
    path_ = tmpl;
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// The save file done the simple way: every write serialises every key and syncs the file.
class JsonFileStore {
 public:
  explicit JsonFileStore(fs::path file) : file_(std::move(file)) {}
  void SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Save();
  }
  void SetInt(const std::string& key, std::int32_t value) {
    values_[key] = value;
    Save();
  }

 private:
  void Save() {
    const std::string text = values_.dump();
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
    ::fsync(fd);
    ::close(fd);
  }

  fs::path file_;
  nlohmann::json values_ = nlohmann::json::object();
};

// About the size of a real save: the JSON lists, a date, and integer counters up to 60 keys.
struct SaveKey {
  std::string key;
  std::string text;  // empty for an integer key
  std::int32_t number = 0;
};

std::vector<SaveKey> SaveLikeKeys() {
  std::string stands = R"({"StandStateList":[)";
  for (int i = 0; i < 12; ++i) stands += fmt::format(R"({}{{"State":2,"BoxType":0,"Level":{}}})", i ? "," : "", i + 3);
  stands += "]}";
  std::vector<SaveKey> keys = {
      {"Stage1StandState", stands},
      {"Stage1AchievementGetState", R"({"GetStateList":[{"Get1":1,"Get2":0,"Get3":0,"Get4":0}]})"},
      {"Stage1BuyTimes", R"({"BuyTimes":[3,2,1,0,0,0,0,0]})"},
      {"Stage1LeaveTime", "12/23/2026 08:15:00"},
  };
  for (int i = 0; keys.size() < 60; ++i) keys.push_back({fmt::format("Stage1Counter{}", i), "", i});
  return keys;
}

template <typename Store>
void FillLikeASave(Store& s) {
  for (const auto& k : SaveLikeKeys()) {
    if (k.text.empty()) {
      s.SetInt(k.key, k.number);
    } else {
      s.SetString(k.key, k.text);
    }
  }
}

std::string GoldText(std::int64_t n) { return fmt::format("{:.15G}", 1234567.891 + 17.25 * static_cast<double>(n)); }

std::shared_ptr<platform::SqliteStore> OpenFilled(const ScratchDir& dir) {
  platform::OpenResult r = platform::OpenSaveStore((dir.Path() / "save").string());
  if (!r.store) {
    fmt::print(stderr, "cannot open the save store: {}\n", r.error);
    std::abort();
  }
  FillLikeASave(*r.store);
  return r.store;
}

void BM_SqliteStoreWrite(benchmark::State& state) {
  ScratchDir dir;
  auto store = OpenFilled(dir);
  std::int64_t n = 0;
  for (auto _ : state) store->SetString("Stage1Money", GoldText(++n));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteStoreWrite);

void BM_JsonFileStoreWrite(benchmark::State& state) {
  ScratchDir dir;
  JsonFileStore store(dir.Path() / "save.json");
  FillLikeASave(store);
  std::int64_t n = 0;
  for (auto _ : state) store.SetString("Stage1Money", GoldText(++n));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JsonFileStoreWrite);

// Both stores written in turn within one run, so disk weather hits them alike; the counter
// json_over_sqlite is how many SQLite writes cost as much as one JSON-file write.
void BM_StoreWriteRatio(benchmark::State& state) {
  ScratchDir dir;
  auto sqlite = OpenFilled(dir);
  JsonFileStore json(dir.Path() / "save.json");
  FillLikeASave(json);
  using Clock = std::chrono::steady_clock;
  Clock::duration sqliteTime{}, jsonTime{};
  // Several SQLite writes per JSON write keep the run short while still sampling the SQLite
  // store's occasional checkpoint.
  constexpr int kSqliteWritesPerRound = 16;
  std::int64_t n = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kSqliteWritesPerRound; ++i) sqlite->SetString("Stage1Money", GoldText(++n));
    const auto t1 = Clock::now();
    json.SetString("Stage1Money", GoldText(++n));
    const auto t2 = Clock::now();
    sqliteTime += t1 - t0;
    jsonTime += t2 - t1;
  }
  const double rounds = static_cast<double>(state.iterations());
  const double sqliteUs = std::chrono::duration<double, std::micro>(sqliteTime).count() / (rounds * kSqliteWritesPerRound);
  const double jsonUs = std::chrono::duration<double, std::micro>(jsonTime).count() / rounds;
  state.counters["sqlite_us_per_write"] = sqliteUs;
  state.counters["json_us_per_write"] = jsonUs;
  state.counters["json_over_sqlite"] = jsonUs / sqliteUs;
}
BENCHMARK(BM_StoreWriteRatio)->Unit(benchmark::kMillisecond);

// Reads come from the mirror: they should cost what the in-memory store's do.
void BM_SqliteStoreRead(benchmark::State& state) {
  ScratchDir dir;
  auto store = OpenFilled(dir);
  store->SetString("Stage1Money", GoldText(1));
  for (auto _ : state) benchmark::DoNotOptimize(store->GetString("Stage1Money", "0"));
}
BENCHMARK(BM_SqliteStoreRead);

void BM_MemoryStoreRead(benchmark::State& state) {
  platform::MemoryStore store;
  for (int i = 0; i < 60; ++i) store.SetInt(fmt::format("Stage1Counter{}", i), i);
  store.SetString("Stage1Money", GoldText(1));
  for (auto _ : state) benchmark::DoNotOptimize(store.GetString("Stage1Money", "0"));
}
BENCHMARK(BM_MemoryStoreRead);

}  // namespace
