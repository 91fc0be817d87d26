/*
 * Turns saved values of the game into getters and setters over the platform's key-value store.
 * Stage values get their key from StageKey, which looks at the active scene on each call, while
 * global ones use a bare key; both then pass through small typed read and write helpers. Where a
 * range is kept, it is mostly on reading, so a bad stored number is corrected in the answer and
 * stays in the store. A few values live only in one process-wide record that a reset replaces. The
 * cloud snapshot methods are built from these same getters and setters.
 */
#include "state/PlayerPrefsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "foundation/Saturating.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/StoreTransaction.h"
#include "state/AchievementGetStateListStruct.h"
#include "state/BuyTimesStruct.h"
#include "state/PetRankStruct.h"
#include "state/SavedRanges.h"
#include "state/SavedText.h"
#include "state/StandStateListStruct.h"

namespace state {

using platform::DateTime;

platform::Event<std::int32_t> PlayerPrefsManager::OnDiamondChanged;
platform::Event<double> PlayerPrefsManager::OnMoneyChange;

namespace {

// What is remembered between calls without being stored. The defaults double as the state after a
// reset, because the reset handler assigns a fresh object.
struct ProcessWide {
  bool isSetValue = false;
  bool isRunTutorial = false;
  double moneyEarn = 0;
  // The last sound gold this process read or wrote, and whether an unsound one was reported.
  double lastSoundMoney = 0;
  bool warnedUnsoundMoney = false;
  bool debugVIP = false;
  std::optional<DateTime> debugVIPToday;  // set at the first use of the class
};

ProcessWide& Process() {
  static ProcessWide p;
  return p;
}

// The constant exists for its initialiser, which registers the handler while the program's globals
// are set up. Assigning a new ProcessWide also empties debugVIPToday, so the next Touch takes a
// fresh time. Listeners are dropped too and have to subscribe again after a reset.
const bool kResetRegistered = [] {
  platform::ProcessState::OnReset([] {
    Process() = ProcessWide{};
    PlayerPrefsManager::OnDiamondChanged.Clear();
    PlayerPrefsManager::OnMoneyChange.Clear();
  });
  return true;
}();

DateTime Now() { return platform::Services::Clock().UtcNow(); }

// Fixes the debug day at the first use and leaves it alone afterwards. Saved values reach this
// through Store; the process-wide accessors never go through Store, so they call it themselves.
void Touch() {
  auto& p = Process();
  if (!p.debugVIPToday) p.debugVIPToday = Now();
}

platform::IKeyValueStore& Store() {
  Touch();
  return platform::Services::Store();
}

// With build index 1, "Level" becomes "Stage1Level". The prefix is worked out on every call, so
// the same getter reads another key once a scene with a different index is active; a read and the
// write that depends on it belong in one scene.
std::string StageKey(std::string_view name) { return PlayerPrefsManager::NowStageString() + std::string(name); }

// Shows at most 200 characters, so a long damaged list does not flood the log: a text of 250
// appears as its first 200 and three dots.
void WarnUnreadable(const std::string& key, std::string_view text) {
  constexpr std::size_t kShown = 200;
  std::string shown(text.substr(0, kShown));
  if (text.size() > kShown) shown += "...";
  platform::Log::Warning("Saved value of {0} could not be read: '{1}'", key, shown);
}

std::int32_t ReadInt(const std::string& key, std::int32_t def) { return Store().GetInt(key, def); }
void WriteInt(const std::string& key, std::int32_t v) { Store().SetInt(key, v); }

// The default is turned into 1 or 0 and meets the same test as a stored value, so a stored 2 or -1
// reads as false even where the default is true.
bool ReadBool(const std::string& key, bool def) { return Store().GetInt(key, def ? 1 : 0) == 1; }
void WriteBool(const std::string& key, bool v) { Store().SetInt(key, v ? 1 : 0); }

float ReadFloat(const std::string& key, float def) { return Store().GetFloat(key, def); }
void WriteFloat(const std::string& key, float v) { Store().SetFloat(key, v); }

// The default takes the text route too: an absent key yields the formatted default, which is then
// parsed back. Unreadable text gives def and a warning on every read, since nothing is written
// back.
double ReadDouble(const std::string& key, double def) {
  std::string text = Store().GetString(key, SavedText::FormatDouble(def));
  if (auto v = SavedText::ParseDouble(text)) return *v;
  WarnUnreadable(key, text);
  return def;
}
void WriteDouble(const std::string& key, double v) { Store().SetString(key, SavedText::FormatDouble(v)); }

// The default goes through the text as well, so an absent key reads to whole seconds like a
// stored one.
DateTime ReadDateTime(const std::string& key, DateTime def) {
  std::string text = Store().GetString(key, SavedText::FormatDateTime(def));
  if (auto v = SavedText::ParseDateTime(text)) return *v;
  WarnUnreadable(key, text);
  return def.TruncatedToSeconds();
}
void WriteDateTime(const std::string& key, DateTime v) { Store().SetString(key, SavedText::FormatDateTime(v)); }

// Reads a list stored as JSON inside a Wrapper, whose field is picked by a pointer to member. List
// appears only in the return type and cannot be deduced, so callers name it. An absent key goes in
// as the JSON of a default Wrapper; damaged text gives an empty list.
template <typename Wrapper, typename List, typename Field>
List ReadList(const std::string& key, Field field) {
  std::string text = Store().GetString(key, Wrapper{}.ToJson());
  if (auto parsed = Wrapper::FromJson(text)) return std::move((*parsed).*field);
  WarnUnreadable(key, text);
  return List{};
}
// Writes the whole list at once. Changing one entry means reading the list, editing the copy and
// writing it back, as SetPetRank does.
template <typename Wrapper, typename List, typename Field>
void WriteList(const std::string& key, Field field, const List& list) {
  Wrapper w;
  w.*field = list;
  Store().SetString(key, w.ToJson());
}

}  // namespace

std::string PlayerPrefsManager::NowStageString() {
  return "Stage" + std::to_string(platform::SceneManager::ActiveBuildIndex());
}

// ---- Per stage ----

std::int32_t PlayerPrefsManager::Level() { return ReadInt(StageKey("Level"), 1); }
void PlayerPrefsManager::SetLevel(std::int32_t v) { WriteInt(StageKey("Level"), v); }
std::int32_t PlayerPrefsManager::Exp() { return ReadInt(StageKey("Exp"), 0); }
void PlayerPrefsManager::SetExp(std::int32_t v) { WriteInt(StageKey("Exp"), v); }

std::int32_t PlayerPrefsManager::Diamond() { return ReadInt(StageKey("Diamond"), 10); }
// The count is stored as given, negative ones included, and the event fires even when the count
// has not changed.
void PlayerPrefsManager::SetDiamond(std::int32_t v) {
  WriteInt(StageKey("Diamond"), v);
  OnDiamondChanged.Invoke(v);
}

// Gold is a number of coins: not a number, infinite or a debt is no amount a save can hold.
bool PlayerPrefsManager::IsSoundMoney(double v) { return v >= 0 && v <= std::numeric_limits<double>::max(); }

// Reading has a side effect: a sound amount is remembered in lastSoundMoney, which becomes the
// fallback for later failures here and in SetMoney. The store itself is not corrected by this
// method.
double PlayerPrefsManager::Money() {
  std::string key = StageKey("Money");
  const std::string text = Store().GetString(key, "0");
  const auto parsed = SavedText::ParseDouble(text);
  // Text that does not parse becomes not-a-number, which fails both comparisons in IsSoundMoney
  // and so takes the same fallback path as an infinite or negative amount.
  double v = parsed.value_or(std::numeric_limits<double>::quiet_NaN());
  // Older builds kept gold as a float under the same key; its text read gives the default 0.
  if (parsed && std::fabs(v) < std::numeric_limits<float>::denorm_min())
    v = static_cast<double>(Store().GetFloat(key, 0.0f));
  auto& p = Process();
  // The check comes after the float read because that value may be unsound as well. A key holding
  // an old float of 250 gives the text "0" first and then 250; a stored "-5" skips the float read
  // and fails here.
  if (IsSoundMoney(v)) {
    p.lastSoundMoney = v;
    return v;
  }
  // Such gold would load into the wallet and be written back for ever, and nothing could be
  // bought: it reads as the last sound amount instead, said once.
  if (!p.warnedUnsoundMoney) {
    p.warnedUnsoundMoney = true;
    if (!parsed)
      WarnUnreadable(key, text);
    else
      platform::Log::Warning("Saved gold under {0} is not a sound amount ({1}); reading it as {2}", key, v,
                             p.lastSoundMoney);
  }
  return p.lastSoundMoney;
}
void PlayerPrefsManager::SetMoney(double v) {
  // A debt is stored as no gold; something that is not an amount leaves the last sound one.
  if (!IsSoundMoney(v)) v = std::isfinite(v) ? 0.0 : Process().lastSoundMoney;
  // An amount of -5 arrives here as 0, and infinity after a sound 300 arrives as 300. From this
  // line on v is sound, which keeps the remembered amount, the stored text and the event argument
  // the same.
  Process().lastSoundMoney = v;
  WriteDouble(StageKey("Money"), v);
  OnMoneyChange.Invoke(v);
}

std::int32_t PlayerPrefsManager::MinLevel() { return ReadInt(StageKey("MinLevel"), 1); }
void PlayerPrefsManager::SetMinLevel(std::int32_t v) { WriteInt(StageKey("MinLevel"), v); }
std::int32_t PlayerPrefsManager::MaxLevel() { return ReadInt(StageKey("MaxLevel"), 1); }
void PlayerPrefsManager::SetMaxLevel(std::int32_t v) { WriteInt(StageKey("MaxLevel"), v); }
std::int32_t PlayerPrefsManager::SpawnTime() { return ReadInt(StageKey("SpawnTime"), 10); }
void PlayerPrefsManager::SetSpawnTime(std::int32_t v) { WriteInt(StageKey("SpawnTime"), v); }
std::int32_t PlayerPrefsManager::FreeGiftTime() { return ReadInt(StageKey("FreeGiftTime"), 0); }
void PlayerPrefsManager::SetFreeGiftTime(std::int32_t v) { WriteInt(StageKey("FreeGiftTime"), v); }
DateTime PlayerPrefsManager::LeaveTime() { return ReadDateTime(StageKey("LeaveTime"), Now()); }
void PlayerPrefsManager::SetLeaveTime(DateTime v) { WriteDateTime(StageKey("LeaveTime"), v); }

std::vector<StandStateStruct> PlayerPrefsManager::StandState() {
  return ReadList<StandStateListStruct, std::vector<StandStateStruct>>(StageKey("StandState"),
                                                                       &StandStateListStruct::StandStateList);
}
void PlayerPrefsManager::SetStandState(const std::vector<StandStateStruct>& v) {
  WriteList<StandStateListStruct>(StageKey("StandState"), &StandStateListStruct::StandStateList, v);
}
std::vector<std::int32_t> PlayerPrefsManager::BuyTimes() {
  return ReadList<BuyTimesStruct, std::vector<std::int32_t>>(StageKey("BuyTimes"), &BuyTimesStruct::BuyTimes);
}
void PlayerPrefsManager::SetBuyTimes(const std::vector<std::int32_t>& v) {
  WriteList<BuyTimesStruct>(StageKey("BuyTimes"), &BuyTimesStruct::BuyTimes, v);
}

std::int32_t PlayerPrefsManager::TapBox() { return ReadInt(StageKey("TapBox"), 0); }
void PlayerPrefsManager::SetTapBox(std::int32_t v) { WriteInt(StageKey("TapBox"), v); }
std::int32_t PlayerPrefsManager::BuyCatsTimes() { return ReadInt(StageKey("BuyCatsTimes"), 0); }
void PlayerPrefsManager::SetBuyCatsTimes(std::int32_t v) { WriteInt(StageKey("BuyCatsTimes"), v); }
std::int32_t PlayerPrefsManager::OpenBoxTimes() { return ReadInt(StageKey("OpenBoxTimes"), 0); }
void PlayerPrefsManager::SetOpenBoxTimes(std::int32_t v) { WriteInt(StageKey("OpenBoxTimes"), v); }
std::int32_t PlayerPrefsManager::FuseTimes() { return ReadInt(StageKey("FuseTimes"), 0); }
void PlayerPrefsManager::SetFuseTimes(std::int32_t v) { WriteInt(StageKey("FuseTimes"), v); }
std::int32_t PlayerPrefsManager::SpeedUpX2Times() { return ReadInt(StageKey("SpeedUpX2Times"), 0); }
void PlayerPrefsManager::SetSpeedUpX2Times(std::int32_t v) { WriteInt(StageKey("SpeedUpX2Times"), v); }
std::int32_t PlayerPrefsManager::SpeedUpX4Times() { return ReadInt(StageKey("SpeedUpX4Times"), 0); }
void PlayerPrefsManager::SetSpeedUpX4Times(std::int32_t v) { WriteInt(StageKey("SpeedUpX4Times"), v); }
std::int32_t PlayerPrefsManager::Money2XTimes() { return ReadInt(StageKey("Money2XTimes"), 0); }
void PlayerPrefsManager::SetMoney2XTimes(std::int32_t v) { WriteInt(StageKey("Money2XTimes"), v); }
std::int32_t PlayerPrefsManager::BackupEarnX2Times() { return ReadInt(StageKey("BackupEarnX2Times"), 0); }
void PlayerPrefsManager::SetBackupEarnX2Times(std::int32_t v) { WriteInt(StageKey("BackupEarnX2Times"), v); }
std::int32_t PlayerPrefsManager::BackupEarnX3Times() { return ReadInt(StageKey("BackupEarnX3Times"), 0); }
void PlayerPrefsManager::SetBackupEarnX3Times(std::int32_t v) { WriteInt(StageKey("BackupEarnX3Times"), v); }

std::vector<AchievementGetStateStruct> PlayerPrefsManager::AchievementGetState() {
  return ReadList<AchievementGetStateListStruct, std::vector<AchievementGetStateStruct>>(
      StageKey("AchievementGetState"), &AchievementGetStateListStruct::GetStateList);
}
void PlayerPrefsManager::SetAchievementGetState(const std::vector<AchievementGetStateStruct>& v) {
  WriteList<AchievementGetStateListStruct>(StageKey("AchievementGetState"),
                                           &AchievementGetStateListStruct::GetStateList, v);
}

// Never below none bought; a level beyond its table finds no row there, a neutral 0.
std::int32_t PlayerPrefsManager::GlobalMoneyEarnLevel() {
  return std::max(0, ReadInt(StageKey("GlobalMoneyEarnLevel"), 0));
}
void PlayerPrefsManager::SetGlobalMoneyEarnLevel(std::int32_t v) { WriteInt(StageKey("GlobalMoneyEarnLevel"), v); }
std::int32_t PlayerPrefsManager::XMoneyEarnAdd() { return ReadInt(StageKey("XMoneyEarnAdd"), 0); }
void PlayerPrefsManager::SetXMoneyEarnAdd(std::int32_t v) { WriteInt(StageKey("XMoneyEarnAdd"), v); }
std::int32_t PlayerPrefsManager::OfflineAddLevel() { return std::max(0, ReadInt(StageKey("OfflineAddLevel"), 0)); }
void PlayerPrefsManager::SetOfflineAddLevel(std::int32_t v) { WriteInt(StageKey("OfflineAddLevel"), v); }
std::int32_t PlayerPrefsManager::BuyPetDiscountLevel() {
  return std::max(0, ReadInt(StageKey("BuyPetDiscountLevel"), 0));
}
void PlayerPrefsManager::SetBuyPetDiscountLevel(std::int32_t v) { WriteInt(StageKey("BuyPetDiscountLevel"), v); }
double PlayerPrefsManager::BreadMakerEarnRate() { return ReadDouble(StageKey("BreadMakerEarnRate"), 0.0); }
void PlayerPrefsManager::SetBreadMakerEarnRate(double v) { WriteDouble(StageKey("BreadMakerEarnRate"), v); }
std::int32_t PlayerPrefsManager::BreadMakerEarnMinutes() {
  // Clamped on reading only; the setter writes what it is given. The default of 30 goes through
  // the clamp like any stored number.
  return SavedRanges::BreadMakerEarnMinutes.Clamp(ReadInt(StageKey("BreadMakerEarnMinutes"), 30));
}
void PlayerPrefsManager::SetBreadMakerEarnMinutes(std::int32_t v) { WriteInt(StageKey("BreadMakerEarnMinutes"), v); }
std::int32_t PlayerPrefsManager::PlaySeconds() { return std::max(ReadInt(StageKey("PlaySeconds"), 0), 0); }
void PlayerPrefsManager::SetPlaySeconds(std::int32_t v) { WriteInt(StageKey("PlaySeconds"), v); }
double PlayerPrefsManager::MoneyEarnedTotal() {
  // A text can parse well and still be no total, such as -3, which then reads as 0. Unlike Money,
  // this has no remembered amount to fall back on and gives no warning for such a number.
  const double v = ReadDouble(StageKey("MoneyEarnedTotal"), 0.0);
  return IsSoundMoney(v) ? v : 0.0;
}
void PlayerPrefsManager::SetMoneyEarnedTotal(double v) { WriteDouble(StageKey("MoneyEarnedTotal"), v); }
double PlayerPrefsManager::BackEarnTotal() {
  const double v = ReadDouble(StageKey("BackEarnTotal"), 0.0);
  return IsSoundMoney(v) ? v : 0.0;
}
void PlayerPrefsManager::SetBackEarnTotal(double v) { WriteDouble(StageKey("BackEarnTotal"), v); }
std::int32_t PlayerPrefsManager::BoostsUsed() { return std::max(ReadInt(StageKey("BoostsUsed"), 0), 0); }
void PlayerPrefsManager::SetBoostsUsed(std::int32_t v) { WriteInt(StageKey("BoostsUsed"), v); }
// A read, an addition and a write under one stage key. The sum goes through AddSaturated because a
// plain +1 at 2147483647 would be signed overflow, which is undefined in C++.
void PlayerPrefsManager::CountBoostUsed() { SetBoostsUsed(foundation::AddSaturated(BoostsUsed(), 1)); }
// Reading does not store the default: until a time is set, each read gives the current one, and
// PlayedDays stays at 0.
DateTime PlayerPrefsManager::FirstTimeRunTime() { return ReadDateTime(StageKey("FirstTimeRunTime"), Now()); }
void PlayerPrefsManager::SetFirstTimeRunTime(DateTime v) { WriteDateTime(StageKey("FirstTimeRunTime"), v); }

DateTime PlayerPrefsManager::VIPDiscountStartTime() {
  std::string key = StageKey("VIPDiscountStartTime");
  // The start has to be stored on the first request. With only a default of now, each later read
  // would move the start forward and the window in VIPDiscountTimeOver would never close.
  if (!Store().HasKey(key)) WriteDateTime(key, Now());
  return ReadDateTime(key, Now());
}
void PlayerPrefsManager::SetVIPDiscountStartTime(DateTime v) { WriteDateTime(StageKey("VIPDiscountStartTime"), v); }

std::vector<std::int32_t> PlayerPrefsManager::PetRanks() {
  return ReadList<PetRankStruct, std::vector<std::int32_t>>(StageKey("PetRanks"), &PetRankStruct::PetLevelRank);
}
void PlayerPrefsManager::SetPetRanks(const std::vector<std::int32_t>& v) {
  WriteList<PetRankStruct>(StageKey("PetRanks"), &PetRankStruct::PetLevelRank, v);
}

// An absent or unreadable date must not read as today, so the default lies one day back.
DateTime PlayerPrefsManager::DailyRewardDate() {
  return ReadDateTime(StageKey("DailyRewardDayNew"), Now().AddDays(-1));
}
void PlayerPrefsManager::SetDailyRewardDate(DateTime v) { WriteDateTime(StageKey("DailyRewardDayNew"), v); }

float PlayerPrefsManager::PreferCameraSize() { return ReadFloat(StageKey("PreferCameraSize"), 13.0f); }
void PlayerPrefsManager::SetPreferCameraSize(float v) { WriteFloat(StageKey("PreferCameraSize"), v); }
float PlayerPrefsManager::PreferCameraY() { return ReadFloat(StageKey("PreferCameraY"), 0.0f); }
void PlayerPrefsManager::SetPreferCameraY(float v) { WriteFloat(StageKey("PreferCameraY"), v); }

// ---- Global ----

std::int32_t PlayerPrefsManager::CurrentStage() { return ReadInt("CurrentStage", 1); }
void PlayerPrefsManager::SetCurrentStage(std::int32_t v) { WriteInt("CurrentStage", v); }
DateTime PlayerPrefsManager::CloseTime() { return ReadDateTime("CloseTime", Now()); }
void PlayerPrefsManager::SetCloseTime(DateTime v) { WriteDateTime("CloseTime", v); }
std::int32_t PlayerPrefsManager::DoubleMoneyTime() { return ReadInt("DoubleMoneyTime", 0); }
// Only the setter keeps negatives out: -5 is stored as 0, while a negative number already in the
// store is read as it is.
void PlayerPrefsManager::SetDoubleMoneyTime(std::int32_t v) { WriteInt("DoubleMoneyTime", v < 0 ? 0 : v); }
std::int32_t PlayerPrefsManager::GoldenGiftCount() {
  return SavedRanges::GoldenGiftCount.Clamp(ReadInt("GoldenGiftCount", 0));
}
void PlayerPrefsManager::SetGoldenGiftCount(std::int32_t v) { WriteInt("GoldenGiftCount", v); }
bool PlayerPrefsManager::IsFinishTutorial() { return ReadBool("IsFinishTutorial", false); }
void PlayerPrefsManager::SetIsFinishTutorial(bool v) { WriteBool("IsFinishTutorial", v); }
bool PlayerPrefsManager::IsFirstTimeRun() { return !Store().HasKey("IsFirstTimeRun"); }
// Passing true does not bring the first run back, because IsFirstTimeRun looks for the key and not
// its value; the key would have to leave the store.
void PlayerPrefsManager::SetIsFirstTimeRun(bool v) { WriteBool("IsFirstTimeRun", v); }
bool PlayerPrefsManager::IsCachedVIP() { return ReadBool("IsCachedVIP", false); }
void PlayerPrefsManager::SetIsCachedVIP(bool v) { WriteBool("IsCachedVIP", v); }
bool PlayerPrefsManager::IsNoInterstitialAds() { return ReadBool("IsNoInterstitialAds", false); }
void PlayerPrefsManager::SetIsNoInterstitialAds(bool v) { WriteBool("IsNoInterstitialAds", v); }
std::int32_t PlayerPrefsManager::VIPDailyRewarded() { return ReadInt("VIPDailyRewarded", -1); }
void PlayerPrefsManager::SetVIPDailyRewarded(std::int32_t v) { WriteInt("VIPDailyRewarded", v); }
bool PlayerPrefsManager::HasRecommendedVIPShop() { return ReadBool("HasRecommendedVIPShop", false); }
void PlayerPrefsManager::SetHasRecommendedVIPShop(bool v) { WriteBool("HasRecommendedVIPShop", v); }
bool PlayerPrefsManager::Vibrate() { return ReadBool("Vibrate", true); }
void PlayerPrefsManager::SetVibrate(bool v) { WriteBool("Vibrate", v); }
bool PlayerPrefsManager::IsMuteBGM() { return ReadBool("IsMuteBGM", false); }
void PlayerPrefsManager::SetIsMuteBGM(bool v) { WriteBool("IsMuteBGM", v); }
bool PlayerPrefsManager::IsMuteSound() { return ReadBool("IsMuteSound", false); }
void PlayerPrefsManager::SetIsMuteSound(bool v) { WriteBool("IsMuteSound", v); }
bool PlayerPrefsManager::IsRateUs() { return ReadBool("IsRateUs", false); }
void PlayerPrefsManager::SetIsRateUs(bool v) { WriteBool("IsRateUs", v); }
std::int32_t PlayerPrefsManager::TextSizePercent() {
  const std::int32_t v = ReadInt("TextSizePercent", 100);
  // Only the exact sizes pass, without rounding to the nearest: 130 reads as 100, not 125.
  return v == 125 || v == 150 ? v : 100;
}
void PlayerPrefsManager::SetTextSizePercent(std::int32_t v) { WriteInt("TextSizePercent", v); }
bool PlayerPrefsManager::IsReducedMotion() { return ReadBool("IsReducedMotion", false); }
void PlayerPrefsManager::SetIsReducedMotion(bool v) { WriteBool("IsReducedMotion", v); }
bool PlayerPrefsManager::IsHighContrast() { return ReadBool("IsHighContrast", false); }
void PlayerPrefsManager::SetIsHighContrast(bool v) { WriteBool("IsHighContrast", v); }
bool PlayerPrefsManager::UseInternetTime() { return ReadBool("UseInternetTime", true); }
void PlayerPrefsManager::SetUseInternetTime(bool v) { WriteBool("UseInternetTime", v); }
std::int32_t PlayerPrefsManager::NumberNotation() {
  const std::int32_t v = ReadInt("NumberNotation", 0);
  return v == 1 || v == 2 ? v : 0;
}
void PlayerPrefsManager::SetNumberNotation(std::int32_t v) { WriteInt("NumberNotation", v); }
std::int32_t PlayerPrefsManager::DailyRewarded() {
  return SavedRanges::DailyRewarded.Clamp(ReadInt("DailyRewardedNew", 0));
}
void PlayerPrefsManager::SetDailyRewarded(std::int32_t v) { WriteInt("DailyRewardedNew", v); }

std::string PlayerPrefsManager::NowLanguage() {
  Touch();
  return "EN";
}
void PlayerPrefsManager::SetNowLanguage(const std::string& v) { Store().SetString("NowLanguage", v); }

// ---- Derived ----

std::int32_t PlayerPrefsManager::PlayedDays() { return (Now() - FirstTimeRunTime()).Days(); }

DateTime PlayerPrefsManager::VIPToday() {
  Touch();
  // With the override on, this is a fixed moment and not a running clock; it changes only through
  // Set_debugVIPToday or a reset. The dereference relies on the Touch above, which fills the value
  // even right after a reset.
  return Process().debugVIP ? *Process().debugVIPToday : Now();
}

bool PlayerPrefsManager::VIPDiscountTimeOver() {
  // The moment exactly three days after the start already counts as over: a start at noon on the
  // 1st leaves the window open until just before noon on the 4th. Asking also begins the window
  // when no start is stored, since VIPDiscountStartTime writes one.
  return (VIPDiscountStartTime().AddDays(3) - Now()).TotalSeconds() <= 0;
}

// ---- Process-wide ----

bool PlayerPrefsManager::IsSetValue() {
  Touch();
  return Process().isSetValue;
}
void PlayerPrefsManager::SetIsSetValue(bool v) {
  Touch();
  Process().isSetValue = v;
}
bool PlayerPrefsManager::IsRunTutorial() {
  Touch();
  return Process().isRunTutorial;
}
void PlayerPrefsManager::SetIsRunTutorial(bool v) {
  Touch();
  Process().isRunTutorial = v;
}
double PlayerPrefsManager::MoneyEarn() {
  Touch();
  return Process().moneyEarn;
}
void PlayerPrefsManager::SetMoneyEarn(double v) {
  Touch();
  Process().moneyEarn = v;
}
bool PlayerPrefsManager::_debugVIP() {
  Touch();
  return Process().debugVIP;
}
void PlayerPrefsManager::Set_debugVIP(bool v) {
  Touch();
  Process().debugVIP = v;
}
DateTime PlayerPrefsManager::_debugVIPToday() {
  Touch();
  return *Process().debugVIPToday;
}
void PlayerPrefsManager::Set_debugVIPToday(DateTime v) {
  Touch();
  Process().debugVIPToday = v;
}

// ---- Pet ranks ----

std::int32_t PlayerPrefsManager::GetPetRank(std::int32_t) {
  Touch();
  return 0;
}

void PlayerPrefsManager::SetPetRank(std::int32_t level, std::int32_t rank) {
  constexpr std::size_t kLevels = 50;
  // A list shorter than 50, which includes an absent or unreadable one, is replaced as a whole by
  // zeros. This comes before the level is checked, so the store may be written even when the level
  // is then refused.
  if (PetRanks().size() < kLevels) SetPetRanks(std::vector<std::int32_t>(kLevels, 0));
  auto ranks = PetRanks();
  // The bound is the real length of the list, not 50: a stored list of 60 entries accepts level
  // 55.
  if (level < 0 || static_cast<std::size_t>(level) >= ranks.size()) {
    platform::Log::Warning("SetPetRank: no pet level {0}", level);
    return;
  }
  ranks[static_cast<std::size_t>(level)] = rank;
  SetPetRanks(ranks);
}

// ---- Cloud snapshot ----

CloudData PlayerPrefsManager::ToCloudData() {
  // Fields are read through the getters, so the snapshot holds what the game would see (clamped
  // ranges, fallback gold, defaults for absent keys) and not the raw store. A field added here
  // needs its setter call in FromCloudData as well, or it is saved and never restored. SaveTime is
  // the one field that is not written back there.
  CloudData d;
  d.SaveTime = Now();
  d.Level = Level();
  d.Exp = Exp();
  d.Money = Money();
  d.MinLevel = MinLevel();
  d.MaxLevel = MaxLevel();
  d.StandState = StandState();
  d.BuyTimes = BuyTimes();
  d.TapBox = TapBox();
  d.BuyCatsTimes = BuyCatsTimes();
  d.OpenBoxTimes = OpenBoxTimes();
  d.FuseTimes = FuseTimes();
  d.AchievementGetState = AchievementGetState();
  d.CurrentStage = CurrentStage();
  d.Diamond = Diamond();
  d.SpeedUpX2Times = SpeedUpX2Times();
  d.SpeedUpX4Times = SpeedUpX4Times();
  d.BackupEarnX2Times = BackupEarnX2Times();
  d.BackupEarnX3Times = BackupEarnX3Times();
  d.Vibrate = Vibrate();
  d.GoldenGiftCount = GoldenGiftCount();
  d.BreadMakerEarnMinutes = BreadMakerEarnMinutes();
  d.BuyPetDiscountLevel = BuyPetDiscountLevel();
  d.GlobalMoneyEarnLevel = GlobalMoneyEarnLevel();
  d.OfflineAddLevel = OfflineAddLevel();
  d.DailyRewarded = DailyRewarded();
  d.DailyRewardDate = DailyRewardDate();
  d.IsCachedVIP = IsCachedVIP();
  return d;
}

void PlayerPrefsManager::FromCloudData(const CloudData& dat) {
  // A snapshot is applied whole or not at all: never the level of one save with the board of
  // another.
  platform::StoreTransaction restore;
  // Stage values land under the active scene's prefix, whatever dat.CurrentStage says. The
  // transaction object above lives to the closing brace, so the writes below, the tutorial flag
  // included, happen while it is open.
  SetLevel(dat.Level);
  SetExp(dat.Exp);
  // Passes the same check as any other gold, so a negative amount in a snapshot becomes 0.
  // OnMoneyChange fires here, while fields further down still hold their old values; a listener
  // should rely on its argument and not on the rest of the save.
  SetMoney(dat.Money);
  SetMinLevel(dat.MinLevel);
  SetMaxLevel(dat.MaxLevel);
  SetStandState(dat.StandState);
  SetBuyTimes(dat.BuyTimes);
  SetTapBox(dat.TapBox);
  SetBuyCatsTimes(dat.BuyCatsTimes);
  SetOpenBoxTimes(dat.OpenBoxTimes);
  SetFuseTimes(dat.FuseTimes);
  SetAchievementGetState(dat.AchievementGetState);
  SetCurrentStage(dat.CurrentStage);
  SetVibrate(dat.Vibrate);
  SetDiamond(dat.Diamond);
  SetSpeedUpX2Times(dat.SpeedUpX2Times);
  SetSpeedUpX4Times(dat.SpeedUpX4Times);
  SetBackupEarnX2Times(dat.BackupEarnX2Times);
  SetBackupEarnX3Times(dat.BackupEarnX3Times);
  SetGoldenGiftCount(dat.GoldenGiftCount);
  SetBreadMakerEarnMinutes(dat.BreadMakerEarnMinutes);
  SetBuyPetDiscountLevel(dat.BuyPetDiscountLevel);
  SetGlobalMoneyEarnLevel(dat.GlobalMoneyEarnLevel);
  SetOfflineAddLevel(dat.OfflineAddLevel);
  SetDailyRewarded(dat.DailyRewarded);
  SetDailyRewardDate(dat.DailyRewardDate);
  SetIsCachedVIP(dat.IsCachedVIP);
  // The snapshot does not carry the first lesson; progress that has merged a pet has had it, and
  // taking it (from an import or the sync folder) must not start the lesson again over it.
  if (dat.MaxLevel >= 2) SetIsFinishTutorial(true);
}

// The prefix is spelled out instead of coming from StageKey, so a change to the prefix format or
// to the game scene's build index has to be repeated here.
std::vector<std::string> PlayerPrefsManager::ProgressKeys() {
  // The game scene's keys, whatever scene is active when this is asked (none at start).
  return {"Stage1Level", "Stage1MaxLevel", "Stage1FuseTimes"};
}

bool PlayerPrefsManager::IsNewer(const CloudData& dat) {
  // All three must be at least equal, so an identical snapshot passes. Level 6, pet level 9 and 15
  // diamonds against a device with 5, 8 and 20 gives false because of the diamonds alone. Gold,
  // Exp and SaveTime play no part.
  return Level() <= dat.Level && MaxLevel() <= dat.MaxLevel && Diamond() <= dat.Diamond;
}

}  // namespace state
