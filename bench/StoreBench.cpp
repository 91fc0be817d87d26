// What one saved write costs: the SQLite save store against the plain alternative of rewriting a
// whole JSON save file on every write. Gold alone is written five times a second. The two are
// compared at the same durability, in pairs: both syncing every write, and neither (the pair
// the game's store belongs to).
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
#include <sqlite3.h>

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

// The save file done the plain way: every write serialises every key into a new file that
// replaces the old one by a rename, so a kill at any moment leaves the old file or the new one.
// Syncing, the new file and then its folder are on the disk before the write returns, so a
// power cut too leaves one of the two; without, a power cut may lose the latest writes.
class JsonFileStore {
 public:
  JsonFileStore(fs::path file, bool sync) : file_(std::move(file)), sync_(sync) {}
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
    const fs::path next = file_.string() + ".new";
    const int fd = ::open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
    if (sync_ && ::fsync(fd) != 0) std::abort();
    ::close(fd);
    if (::rename(next.c_str(), file_.c_str()) != 0) std::abort();
    if (sync_) {
      const int dir = ::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (dir < 0 || ::fsync(dir) != 0) std::abort();
      ::close(dir);
    }
  }

  fs::path file_;
  bool sync_;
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

// The store as the game opens it: write-ahead log, synchronous=NORMAL (a commit is appended to
// the log without a sync; the log is synced when it is copied into the file). `syncEachCommit`
// switches the same store to FULL, where every commit syncs the log.
std::shared_ptr<platform::SqliteStore> OpenFilled(const ScratchDir& dir, bool syncEachCommit) {
  platform::Log::SetQuiet(true);
  platform::OpenResult r = platform::OpenSaveStore((dir.Path() / "save").string());
  if (!r.store) {
    fmt::print(stderr, "cannot open the save store: {}\n", r.error);
    std::abort();
  }
  if (syncEachCommit && sqlite3_exec(r.store->Connection(), "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
    std::abort();
  FillLikeASave(*r.store);
  return r.store;
}

int Synchronous(platform::SqliteStore& store) {
  sqlite3_stmt* st = nullptr;
  int mode = -1;
  if (sqlite3_prepare_v2(store.Connection(), "PRAGMA synchronous", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    mode = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  return mode;
}

const char* Pairing(bool synced) {
  return synced ? "both sync every write: a power cut loses nothing"
                : "neither syncs every write (the game's store): a kill loses nothing, a power cut may lose the "
                  "last writes";
}

// Argument 1: every write synced (SQLite FULL, JSON fsync); 0: not (SQLite NORMAL as the game
// runs it, JSON without fsync).
void BM_SqliteStoreWrite(benchmark::State& state) {
  ScratchDir dir;
  auto store = OpenFilled(dir, state.range(0) != 0);
  std::int64_t n = 0;
  for (auto _ : state) store->SetString("Stage1Money", GoldText(++n));
  state.SetItemsProcessed(state.iterations());
  state.counters["sqlite_synchronous"] = Synchronous(*store);
}
BENCHMARK(BM_SqliteStoreWrite)->ArgName("synced")->Arg(0)->Arg(1);

void BM_JsonFileStoreWrite(benchmark::State& state) {
  ScratchDir dir;
  JsonFileStore store(dir.Path() / "save.json", state.range(0) != 0);
  FillLikeASave(store);
  std::int64_t n = 0;
  for (auto _ : state) store.SetString("Stage1Money", GoldText(++n));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JsonFileStoreWrite)->ArgName("synced")->Arg(0)->Arg(1);

// Matched pairs, each store written in turn within one run so disk weather hits them alike;
// the counter json_over_sqlite is how many SQLite writes cost as much as one JSON-file write.
// synced:0 is the pair that matches the game's durability; synced:1 says what syncing every
// write would cost either way.
void BM_StoreWritePair(benchmark::State& state) {
  const bool synced = state.range(0) != 0;
  ScratchDir dir;
  auto sqlite = OpenFilled(dir, synced);
  JsonFileStore json(dir.Path() / "save.json", synced);
  FillLikeASave(json);
  using Clock = std::chrono::steady_clock;
  Clock::duration sqliteTime{}, jsonTime{};
  // Runs of writes rather than single ones, so the clock's own cost stays out; enough rounds
  // sample the SQLite store's occasional checkpoint, which syncs even at NORMAL.
  constexpr int kWritesPerRound = 16;
  std::int64_t n = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kWritesPerRound; ++i) sqlite->SetString("Stage1Money", GoldText(++n));
    const auto t1 = Clock::now();
    for (int i = 0; i < kWritesPerRound; ++i) json.SetString("Stage1Money", GoldText(++n));
    const auto t2 = Clock::now();
    sqliteTime += t1 - t0;
    jsonTime += t2 - t1;
  }
  const double writes = static_cast<double>(state.iterations()) * kWritesPerRound;
  const double sqliteUs = std::chrono::duration<double, std::micro>(sqliteTime).count() / writes;
  const double jsonUs = std::chrono::duration<double, std::micro>(jsonTime).count() / writes;
  state.counters["sqlite_us_per_write"] = sqliteUs;
  state.counters["json_us_per_write"] = jsonUs;
  state.counters["json_over_sqlite"] = jsonUs / sqliteUs;
  state.counters["sqlite_synchronous"] = Synchronous(*sqlite);
  state.SetLabel(Pairing(synced));
}
BENCHMARK(BM_StoreWritePair)->ArgName("synced")->Arg(0)->Arg(1)->MinTime(2.0)->Unit(benchmark::kMillisecond);

// Reads come from the mirror: they should cost what the in-memory store's do.
void BM_SqliteStoreRead(benchmark::State& state) {
  ScratchDir dir;
  auto store = OpenFilled(dir, false);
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
