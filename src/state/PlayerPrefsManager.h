#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Event.h"
#include "state/AchievementGetStateStruct.h"
#include "state/CloudData.h"
#include "state/StandStateStruct.h"

namespace state {

// The one owner of the saved game. Every saved value is a property read from and written to
// the platform store at each access; the store is the save, nothing is kept here. Most keys
// carry the stage prefix ("Stage1Level"); the global ones do not.
//
// Encodings: ints as ints; bools as 1/0 ints (true only for exactly 1); floats as floats;
// doubles and date-times as text (see SavedText); lists as one-field JSON objects. A stored
// text that cannot be read gives the property's default and a warning naming the key, and is
// left in the store as it is.
class PlayerPrefsManager {
 public:
  static constexpr std::int32_t MaxBreadMakerMinutes = 720;
  static constexpr std::int32_t MaxDailyDaysCycle = 8;
  static constexpr std::int32_t MaxRank = 5;
  static constexpr std::int32_t RankUpgradeSteps = 10;

  // "Stage" followed by the active scene's build index.
  static std::string NowStageString();

  // ---- Per stage ----
  static std::int32_t Level();
  static void SetLevel(std::int32_t v);
  static std::int32_t Exp();
  static void SetExp(std::int32_t v);
  // Raises OnDiamondChanged with the new count once it is stored.
  static std::int32_t Diamond();
  static void SetDiamond(std::int32_t v);
  // Raises OnMoneyChange with the new gold once it is stored. Reads a gold value saved as a
  // float by older builds when the text gives zero. Gold that is not a number, is infinite or
  // negative reads as the last sound amount (0 at first) with one warning, and is never stored:
  // a negative amount is stored as 0, a non-number leaves the last sound amount.
  static double Money();
  static void SetMoney(double v);
  // A finite amount of zero or more.
  static bool IsSoundMoney(double v);
  static std::int32_t MinLevel();
  static void SetMinLevel(std::int32_t v);
  static std::int32_t MaxLevel();
  static void SetMaxLevel(std::int32_t v);
  static std::int32_t SpawnTime();
  static void SetSpawnTime(std::int32_t v);
  static std::int32_t FreeGiftTime();
  static void SetFreeGiftTime(std::int32_t v);
  static platform::DateTime LeaveTime();
  static void SetLeaveTime(platform::DateTime v);
  static std::vector<StandStateStruct> StandState();
  static void SetStandState(const std::vector<StandStateStruct>& v);
  static std::vector<std::int32_t> BuyTimes();
  static void SetBuyTimes(const std::vector<std::int32_t>& v);
  static std::int32_t TapBox();
  static void SetTapBox(std::int32_t v);
  static std::int32_t BuyCatsTimes();
  static void SetBuyCatsTimes(std::int32_t v);
  static std::int32_t OpenBoxTimes();
  static void SetOpenBoxTimes(std::int32_t v);
  static std::int32_t FuseTimes();
  static void SetFuseTimes(std::int32_t v);
  static std::int32_t SpeedUpX2Times();
  static void SetSpeedUpX2Times(std::int32_t v);
  static std::int32_t SpeedUpX4Times();
  static void SetSpeedUpX4Times(std::int32_t v);
  static std::int32_t Money2XTimes();
  static void SetMoney2XTimes(std::int32_t v);
  static std::int32_t BackupEarnX2Times();
  static void SetBackupEarnX2Times(std::int32_t v);
  static std::int32_t BackupEarnX3Times();
  static void SetBackupEarnX3Times(std::int32_t v);
  static std::vector<AchievementGetStateStruct> AchievementGetState();
  static void SetAchievementGetState(const std::vector<AchievementGetStateStruct>& v);
  static std::int32_t GlobalMoneyEarnLevel();
  static void SetGlobalMoneyEarnLevel(std::int32_t v);
  static std::int32_t XMoneyEarnAdd();
  static void SetXMoneyEarnAdd(std::int32_t v);
  static std::int32_t OfflineAddLevel();
  static void SetOfflineAddLevel(std::int32_t v);
  static std::int32_t BuyPetDiscountLevel();
  static void SetBuyPetDiscountLevel(std::int32_t v);
  static double BreadMakerEarnRate();
  static void SetBreadMakerEarnRate(double v);
  static std::int32_t BreadMakerEarnMinutes();
  static void SetBreadMakerEarnMinutes(std::int32_t v);
  static platform::DateTime FirstTimeRunTime();
  static void SetFirstTimeRunTime(platform::DateTime v);
  // Stores the current time first when the key is absent.
  static platform::DateTime VIPDiscountStartTime();
  static void SetVIPDiscountStartTime(platform::DateTime v);
  static std::vector<std::int32_t> PetRanks();
  static void SetPetRanks(const std::vector<std::int32_t>& v);
  // Key "DailyRewardDayNew".
  static platform::DateTime DailyRewardDate();
  static void SetDailyRewardDate(platform::DateTime v);
  // Statistics: seconds the game has run in front of the player, all the gold the wallet has
  // taken in (income, rewards, offline earnings; never spending), and the offline earnings
  // collected. Totals that cannot be amounts read as 0.
  static std::int32_t PlaySeconds();
  static void SetPlaySeconds(std::int32_t v);
  static double MoneyEarnedTotal();
  static void SetMoneyEarnedTotal(double v);
  static double BackEarnTotal();
  static void SetBackEarnTotal(double v);
  // Timed boosts the player started (bought, watched for or won), each start counted once.
  static std::int32_t BoostsUsed();
  static void SetBoostsUsed(std::int32_t v);
  static void CountBoostUsed();
  static float PreferCameraSize();
  static void SetPreferCameraSize(float v);
  static float PreferCameraY();
  static void SetPreferCameraY(float v);

  // ---- Global ----
  static std::int32_t CurrentStage();
  static void SetCurrentStage(std::int32_t v);
  static platform::DateTime CloseTime();
  static void SetCloseTime(platform::DateTime v);
  // Never stores a negative time.
  static std::int32_t DoubleMoneyTime();
  static void SetDoubleMoneyTime(std::int32_t v);
  static std::int32_t GoldenGiftCount();
  static void SetGoldenGiftCount(std::int32_t v);
  static bool IsFinishTutorial();
  static void SetIsFinishTutorial(bool v);
  // True while the key is absent; writing any value marks the first run as recorded.
  static bool IsFirstTimeRun();
  static void SetIsFirstTimeRun(bool v);
  static bool IsCachedVIP();
  static void SetIsCachedVIP(bool v);
  static bool IsNoInterstitialAds();
  static void SetIsNoInterstitialAds(bool v);
  static std::int32_t VIPDailyRewarded();
  static void SetVIPDailyRewarded(std::int32_t v);
  static bool HasRecommendedVIPShop();
  static void SetHasRecommendedVIPShop(bool v);
  static bool Vibrate();
  static void SetVibrate(bool v);
  static bool IsMuteBGM();
  static void SetIsMuteBGM(bool v);
  static bool IsMuteSound();
  static void SetIsMuteSound(bool v);
  static bool IsRateUs();
  static void SetIsRateUs(bool v);
  // Accessibility: text size in percent (100, 125 or 150; anything else reads as 100),
  // reduced motion, high contrast.
  static std::int32_t TextSizePercent();
  static void SetTextSizePercent(std::int32_t v);
  static bool IsReducedMotion();
  static void SetIsReducedMotion(bool v);
  static bool IsHighContrast();
  static void SetIsHighContrast(bool v);
  // Whether the game may ask a web server for the trusted time that the daily reward needs
  // (key "UseInternetTime", default on).
  static bool UseInternetTime();
  static void SetUseInternetTime(bool v);
  // How large amounts are written: 0 the game's letters, 1 scientific, 2 engineering (anything
  // else reads as 0). Only the display follows it; saved and reported amounts never do.
  static std::int32_t NumberNotation();
  static void SetNumberNotation(std::int32_t v);
  // Key "DailyRewardedNew".
  static std::int32_t DailyRewarded();
  static void SetDailyRewarded(std::int32_t v);
  // The interface is English only: always "EN", whatever was stored.
  static std::string NowLanguage();
  static void SetNowLanguage(const std::string& v);

  // ---- Derived, read-only ----
  // Whole days since the first run.
  static std::int32_t PlayedDays();
  // Now, or the debug day while the debug override is on.
  static platform::DateTime VIPToday();
  // The VIP discount window (3 days from its start) has closed.
  static bool VIPDiscountTimeOver();

  // ---- Process-wide, not stored; wiped by ProcessState::ResetAll ----
  static bool IsSetValue();
  static void SetIsSetValue(bool v);
  static bool IsRunTutorial();
  static void SetIsRunTutorial(bool v);
  // The board's summed table earning of its pets.
  static double MoneyEarn();
  static void SetMoneyEarn(double v);
  static bool _debugVIP();
  static void Set_debugVIP(bool v);
  // Starts as the time the class was first used.
  static platform::DateTime _debugVIPToday();
  static void Set_debugVIPToday(platform::DateTime v);

  static platform::Event<std::int32_t> OnDiamondChanged;
  static platform::Event<double> OnMoneyChange;

  // ---- Pet ranks (unused by the game's rules) ----
  static std::int32_t GetPetRank(std::int32_t level);
  // Makes PetRanks 50 entries long when it is shorter, then sets entry `level` (0..49).
  static void SetPetRank(std::int32_t level, std::int32_t rank);

  // ---- Cloud snapshot ----
  static CloudData ToCloudData();
  // Writes every carried field back through its setter; the running game is not refreshed.
  // Progress past the first merge marks the tutorial done (the snapshot does not carry it), so
  // an import and the sync folder alike never start the first lesson over what they bring.
  static void FromCloudData(const CloudData& dat);
  // The snapshot is at least as far as the device: level, highest pet level and diamonds.
  static bool IsNewer(const CloudData& dat);
  // The saved integers that say how far a game has come, most telling first (levels and pets
  // only ever go up): what backups are weighed by.
  static std::vector<std::string> ProgressKeys();
};

}  // namespace state
