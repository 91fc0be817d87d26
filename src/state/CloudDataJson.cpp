/*
 * Turns a progress snapshot into JSON text and back, refusing text that fails its checks.
 * ExportText wraps the output of ToJson in an envelope with the game, kind, format number and a
 * SHA-256 digest; ParseExport checks these in turn and then hands the snapshot to FromJson, where
 * a Reader checks the fields. The overloads taking an Origin build on the plain ones and add a
 * note of where the file came from. A refusal returns nothing and puts the reason in *why, which
 * must not be null.
 */
#include "state/CloudDataJson.h"

#include <openssl/evp.h>

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/BoundedFile.h"
#include "state/CostInfo.h"
#include "state/FileModel.h"
#include "state/SavedRanges.h"

namespace state {
namespace {

using nlohmann::json;

constexpr const char* kGame = "Tindlers";
constexpr const char* kKind = "saved progress";
constexpr int kMaxLevel = SavedRanges::Level.hi;
constexpr std::size_t kMaxStands = 55;

// The levels an upgrade can have, from its table (without one, any level bought).
SavedRange UpgradeRange(const char* table) {
  auto t = FileModel::LoadJsonConfig<AllCostInfo>(table);
  return t && !t->CostInfos.empty() ? SavedRanges::UpgradeLevel(t->CostInfos.size())
                                    : SavedRange{0, std::numeric_limits<std::int32_t>::max()};
}

std::string Sha256Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
  std::string hex;
  // Two digits per byte with leading zeros kept, so 10 becomes 0a and the digest has 64
  // characters.
  for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

// Reads the snapshot's fields one by one; the first problem is kept and every later read
// answers a neutral value.
class Reader {
 public:
  // Keeps only a reference, so the JSON object must outlive the reader.
  explicit Reader(const json& j) : j_(j) {}
  bool Ok() const { return why_.empty(); }
  const std::string& Why() const { return why_; }

  // Both limits must fit 32 bits, as the result is narrowed, and hi must not be negative, as it is
  // also compared unsigned. A returned 0 can be a real value or a failure; Ok tells them apart.
  std::int32_t Int(const char* key, std::int64_t lo, std::int64_t hi) {
    const json* v = Field(key);
    if (!v) return 0;
    if (!v->is_number_integer()) return Bad(key, "is not a whole number"), 0;
    std::int64_t n = 0;
    if (v->is_number_unsigned()) {
      const auto u = v->get<std::uint64_t>();
      // Compared before the cast to signed, where 18446744073709551615 would turn into -1 and
      // could slip into a range that reaches below 0.
      if (u > static_cast<std::uint64_t>(hi)) return Bad(key, fmt::format("is outside {}..{}", lo, hi)), 0;
      n = static_cast<std::int64_t>(u);
    } else {
      n = v->get<std::int64_t>();
    }
    if (n < lo || n > hi) return Bad(key, fmt::format("is outside {}..{}", lo, hi)), 0;
    return static_cast<std::int32_t>(n);
  }
  std::int32_t Int(const char* key, SavedRange range) { return Int(key, range.lo, range.hi); }
  std::int32_t Count(const char* key) { return Int(key, 0, std::numeric_limits<std::int32_t>::max()); }
  bool Bool(const char* key) {
    const json* v = Field(key);
    if (!v) return false;
    if (!v->is_boolean()) return Bad(key, "is not true or false"), false;
    return v->get<bool>();
  }
  double Gold(const char* key) {
    const json* v = Field(key);
    if (!v) return 0;
    if (!v->is_number()) return Bad(key, "is not a number"), 0;
    const double d = v->get<double>();
    if (!std::isfinite(d) || d < 0) return Bad(key, "is not an amount of gold"), 0;
    return d;
  }
  platform::DateTime Time(const char* key) {
    const json* v = Field(key);
    if (!v) return {};
    if (!v->is_string()) return Bad(key, "is not a date"), platform::DateTime{};
    auto t = platform::DateTime::ParseIso8601(v->get<std::string>());
    if (!t) return Bad(key, "is not a date"), platform::DateTime{};
    return *t;
  }
  // Null stands for a failure already recorded, so callers skip their loop and leave the report to
  // the final Ok check; an empty list is not null.
  const json* Array(const char* key) {
    const json* v = Field(key);
    if (!v) return nullptr;
    if (!v->is_array()) return Bad(key, "is not a list"), nullptr;
    return v;
  }
  void Bad(const std::string& key, const std::string& what) {
    if (why_.empty()) why_ = fmt::format("\"{}\" {}", key, what);
  }

 private:
  const json* Field(const char* key) {
    // Stopping here is what lets FromJson read straight through and check once at the end. An
    // absent key is itself a problem, while a JSON null is found and then fails the getter's type
    // check.
    if (!Ok()) return nullptr;
    auto it = j_.find(key);
    if (it == j_.end()) {
      why_ = fmt::format("\"{}\" is missing", key);
      return nullptr;
    }
    return &*it;
  }
  const json& j_;
  std::string why_;
};

}  // namespace

// The keys must match those FromJson asks for, and each is required there: a field added on both
// sides makes files written before it fail as missing.
json CloudDataJson::ToJson(const CloudData& d) {
  json stands = json::array();
  for (const auto& s : d.StandState) stands.push_back({{"State", s.State}, {"BoxType", s.BoxType}, {"Level", s.Level}});
  json achievements = json::array();
  for (const auto& a : d.AchievementGetState)
    achievements.push_back({{"Get1", a.Get1}, {"Get2", a.Get2}, {"Get3", a.Get3}, {"Get4", a.Get4}});
  return json{{"SaveTime", d.SaveTime.ToIso8601()},
              {"Level", d.Level},
              {"Exp", d.Exp},
              {"Money", d.Money},
              {"MinLevel", d.MinLevel},
              {"MaxLevel", d.MaxLevel},
              {"StandState", stands},
              {"BuyTimes", d.BuyTimes},
              {"TapBox", d.TapBox},
              {"BuyCatsTimes", d.BuyCatsTimes},
              {"OpenBoxTimes", d.OpenBoxTimes},
              {"FuseTimes", d.FuseTimes},
              {"AchievementGetState", achievements},
              {"CurrentStage", d.CurrentStage},
              {"DoubleMoneyTime", d.DoubleMoneyTime},
              {"Diamond", d.Diamond},
              {"SpeedUpX2Times", d.SpeedUpX2Times},
              {"SpeedUpX4Times", d.SpeedUpX4Times},
              {"BackupEarnX2Times", d.BackupEarnX2Times},
              {"BackupEarnX3Times", d.BackupEarnX3Times},
              {"Vibrate", d.Vibrate},
              {"GoldenGiftCount", d.GoldenGiftCount},
              {"BreadMakerEarnMinutes", d.BreadMakerEarnMinutes},
              {"BuyPetDiscountLevel", d.BuyPetDiscountLevel},
              {"GlobalMoneyEarnLevel", d.GlobalMoneyEarnLevel},
              {"OfflineAddLevel", d.OfflineAddLevel},
              {"DailyRewarded", d.DailyRewarded},
              {"DailyRewardDate", d.DailyRewardDate.ToIso8601()},
              {"IsCachedVIP", d.IsCachedVIP}};
}

std::optional<CloudData> CloudDataJson::FromJson(const json& j, std::string* why) {
  if (!j.is_object()) {
    *why = "the snapshot is not a JSON object";
    return std::nullopt;
  }
  Reader r(j);
  CloudData d;
  d.SaveTime = r.Time("SaveTime");
  d.Level = r.Int("Level", 1, kMaxLevel);
  d.Exp = r.Count("Exp");
  d.Money = r.Gold("Money");
  d.MinLevel = r.Int("MinLevel", 1, kMaxLevel);
  d.MaxLevel = r.Int("MaxLevel", 1, kMaxLevel);
  if (const json* stands = r.Array("StandState")) {
    // 55 stands pass and 56 are refused; the loop below then stops at its first check, before
    // reading a stand.
    if (stands->size() > kMaxStands) r.Bad("StandState", fmt::format("has more than {} stands", kMaxStands));
    for (const auto& s : *stands) {
      if (!r.Ok()) break;
      if (!s.is_object()) {
        r.Bad("StandState", "holds something that is not a stand");
        break;
      }
      Reader sr(s);
      // C++ does not fix the order in which these three reads run, so a stand with several bad
      // values may report any one of them.
      StandStateStruct st(sr.Int("State", 0, 2), sr.Int("BoxType", 0, 3), sr.Int("Level", 0, kMaxLevel));
      // The inner reason is carried out, as in: "StandState" holds a bad stand: "Level" is
      // missing. The bad entry pushed next does no harm, since the whole result is dropped at the
      // end.
      if (!sr.Ok()) r.Bad("StandState", "holds a bad stand: " + sr.Why());
      d.StandState.push_back(st);
    }
  }
  if (const json* buys = r.Array("BuyTimes")) {
    for (const auto& b : *buys) {
      // Entries have no key for the Reader to look up, so the range is checked by hand. An
      // unsigned value too big for 64 signed bits comes out negative and fails the first
      // comparison.
      if (!b.is_number_integer() || b.get<std::int64_t>() < 0 ||
          b.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
        r.Bad("BuyTimes", "holds something that is not a count");
        break;
      }
      d.BuyTimes.push_back(b.get<std::int32_t>());
    }
  }
  d.TapBox = r.Count("TapBox");
  d.BuyCatsTimes = r.Count("BuyCatsTimes");
  d.OpenBoxTimes = r.Count("OpenBoxTimes");
  d.FuseTimes = r.Count("FuseTimes");
  if (const json* ach = r.Array("AchievementGetState")) {
    for (const auto& a : *ach) {
      if (!r.Ok()) break;
      if (!a.is_object()) {
        r.Bad("AchievementGetState", "holds something that is not an achievement");
        break;
      }
      Reader ar(a);
      AchievementGetStateStruct g(ar.Int("Get1", 0, 2), ar.Int("Get2", 0, 2), ar.Int("Get3", 0, 2),
                                  ar.Int("Get4", 0, 2));
      if (!ar.Ok()) r.Bad("AchievementGetState", "holds a bad achievement: " + ar.Why());
      d.AchievementGetState.push_back(g);
    }
  }
  d.CurrentStage = r.Count("CurrentStage");
  d.DoubleMoneyTime = r.Count("DoubleMoneyTime");
  d.Diamond = r.Count("Diamond");
  d.SpeedUpX2Times = r.Count("SpeedUpX2Times");
  d.SpeedUpX4Times = r.Count("SpeedUpX4Times");
  d.BackupEarnX2Times = r.Count("BackupEarnX2Times");
  d.BackupEarnX3Times = r.Count("BackupEarnX3Times");
  d.Vibrate = r.Bool("Vibrate");
  // What the rules bound is held to what they produce, as a save is at every start.
  d.GoldenGiftCount = r.Int("GoldenGiftCount", SavedRanges::GoldenGiftCount);
  d.BreadMakerEarnMinutes = r.Int("BreadMakerEarnMinutes", SavedRanges::BreadMakerEarnMinutes);
  // These three limits follow the upgrade tables the game loads; a level outside its range is
  // refused, not clamped.
  d.BuyPetDiscountLevel = r.Int("BuyPetDiscountLevel", UpgradeRange("Config/BuyPetDiscount"));
  d.GlobalMoneyEarnLevel = r.Int("GlobalMoneyEarnLevel", UpgradeRange("Config/GlobalMoneyEarnRate"));
  d.OfflineAddLevel = r.Int("OfflineAddLevel", UpgradeRange("Config/OfflineAdd"));
  d.DailyRewarded = r.Int("DailyRewarded", SavedRanges::DailyRewarded);
  d.DailyRewardDate = r.Time("DailyRewardDate");
  d.IsCachedVIP = r.Bool("IsCachedVIP");
  if (!r.Ok()) {
    *why = r.Why();
    return std::nullopt;
  }
  return d;
}

std::string CloudDataJson::ExportText(const CloudData& dat) {
  // The digest covers the compact dump of the snapshot alone, while the file is written indented;
  // the other envelope fields have no part in it.
  const json snapshot = ToJson(dat);
  json file{{"game", kGame},
            {"kind", kKind},
            {"format", Format},
            {"snapshot", snapshot},
            {"sha256", Sha256Hex(snapshot.dump())}};
  return file.dump(2) + "\n";
}

// The checks go from the outside in, so the message fits the first thing wrong: a file of another
// kind is turned away as such, not called damaged.
std::optional<CloudData> CloudDataJson::ParseExport(const std::string& text, std::string* why) {
  std::string parseWhy;
  const auto parsed = platform::ParseBoundedJson(text, parseWhy);
  if (!parsed) {
    // The parser's own reason is shown only for excessive nesting; other parse failures share one
    // plain message.
    const bool tooDeep = platform::JsonNesting(text, platform::kJsonMaxDepth) > platform::kJsonMaxDepth;
    *why = "it is not a saved-progress file of the game (" + (tooDeep ? parseWhy : "not JSON, or cut short") + ")";
    return std::nullopt;
  }
  const json& file = *parsed;
  if (!file.is_object() || file.value("game", "") != kGame || file.value("kind", "") != kKind) {
    *why = "it is not a saved-progress file of the game";
    return std::nullopt;
  }
  const auto format = file.find("format");
  if (format == file.end() || !format->is_number_integer()) {
    *why = "it does not say which format it is in";
    return std::nullopt;
  }
  // Tested before the digest and the fields, whose layout a higher format number may change. Equal
  // and lower numbers go on through the same FromJson.
  if (format->get<std::int64_t>() > Format) {
    *why = "it was written by a newer version of the game";
    return std::nullopt;
  }
  const auto snapshot = file.find("snapshot");
  const auto digest = file.find("sha256");
  if (snapshot == file.end() || digest == file.end() || !digest->is_string()) {
    *why = "it is incomplete";
    return std::nullopt;
  }
  // Dumping the parsed snapshot again gives the text that was hashed, whatever the file's
  // indentation, because the library writes compactly and keeps object keys sorted.
  if (digest->get<std::string>() != Sha256Hex(snapshot->dump())) {
    *why = "it is damaged (its contents do not match its checksum)";
    return std::nullopt;
  }
  std::string bad;
  auto dat = FromJson(*snapshot, &bad);
  if (!dat) *why = "it holds values the game cannot use: " + bad;
  return dat;
}

std::string CloudDataJson::ExportText(const CloudData& dat, const Origin& origin) {
  // Adding "from" beside the snapshot leaves the digest valid, so the plain ParseExport reads this
  // file too and passes over the extra entry.
  json file = json::parse(ExportText(dat));
  file["from"] = {{"computer", origin.computer},
                  {"time", origin.time.ToIso8601()},
                  {"writer", origin.writer},
                  {"open", origin.open}};
  return file.dump(2) + "\n";
}

std::optional<CloudData> CloudDataJson::ParseExport(const std::string& text, std::string* why, Origin* origin) {
  auto dat = ParseExport(text, why);
  // The origin may be null. It stays untouched when the file is refused and is reset before
  // filling otherwise, so nothing from an earlier file remains in it.
  if (!dat || !origin) return dat;
  *origin = {};
  const json file = json::parse(text, nullptr, false);
  const auto from = file.find("from");
  // Files from the plain ExportText have no "from"; they still load, with a blank origin.
  if (from == file.end() || !from->is_object()) return dat;
  // Only shown and compared, never applied: what is not text reads as nothing.
  auto textOf = [&](const char* key) {
    auto it = from->find(key);
    return it != from->end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  origin->computer = textOf("computer");
  origin->writer = textOf("writer");
  if (auto t = platform::DateTime::ParseIso8601(textOf("time"))) origin->time = *t;
  auto open = from->find("open");
  origin->open = open != from->end() && open->is_boolean() && open->get<bool>();
  return dat;
}

}  // namespace state
