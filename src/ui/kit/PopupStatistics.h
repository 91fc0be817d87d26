#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/Text.h"
#include "ui/kit/Popup.h"

namespace ui {

// Text-table ids of the statistics screen and of the away summary on the welcome-back popup.
namespace StatisticsTexts {
inline constexpr std::uint32_t Title = 1900101;
inline constexpr std::uint32_t TimePlayed = 1900102;
inline constexpr std::uint32_t DaysSinceFirstPlay = 1900103;
inline constexpr std::uint32_t GoldEarned = 1900104;
inline constexpr std::uint32_t GoldPerHour = 1900105;
inline constexpr std::uint32_t Merges = 1900106;
inline constexpr std::uint32_t BoxesOpened = 1900107;
inline constexpr std::uint32_t PetsBought = 1900108;
inline constexpr std::uint32_t BestPet = 1900109;
inline constexpr std::uint32_t OfflineCollected = 1900110;
inline constexpr std::uint32_t BoostsUsed = 1900111;
inline constexpr std::uint32_t AwayFor = 1900112;        // "Away for {0}"
inline constexpr std::uint32_t BoxesDropped = 1900113;   // "Boxes dropped: {0}"
inline constexpr std::uint32_t GoldPaid = 1900114;       // "Gold earned: {0}"
inline constexpr std::uint32_t TimersEnded = 1900115;    // "Ran out: {0}"
inline constexpr std::uint32_t FreeGiftReady = 1900116;  // "Free gift"
inline constexpr std::uint32_t DaysAndTime = 1900117;    // "{0}d {1}": days, then H:MM:SS
inline constexpr std::uint32_t AwayForPaid = 2600001;    // "Away for {0} — {1} paid": the cap cut it
inline constexpr std::uint32_t PaidDouble = 2600002;     // "{0} of it paid double"
}  // namespace StatisticsTexts

// A span of time as the player reads it: H:MM:SS under a day, then the days in front
// ("3d 4:05:06"), so a month away does not read as seven hundred hours.
std::string DurationText(std::int64_t seconds);

// The figures of the statistics screen, read from the saved game.
struct PlayerStatistics {
  static constexpr std::int32_t kLeastSecondsForARate = 60;

  std::int32_t playSeconds = 0;
  std::int32_t daysSinceFirstRun = 0;
  double goldEarned = 0;
  // Gold earned while playing (offline earnings left out) per hour played; 0 before the first
  // minute, when a rate would say nothing.
  double goldPerHour = 0;
  std::int32_t merges = 0;
  std::int32_t boxesOpened = 0;
  std::int32_t petsBought = 0;
  std::int32_t bestPet = 1;
  double offlineCollected = 0;
  std::int32_t boostsUsed = 0;

  static PlayerStatistics FromSave();
};

// The player's statistics, a popup of the options screen: one row per figure, its name on the
// left and the figure on the right, formatted as the rest of the game formats gold and time.
class PopupStatistics : public Popup {
 public:
  static constexpr int RowCount = 10;
  // The names of the rows, in order.
  static const std::array<std::uint32_t, RowCount>& RowTexts();
  // The figures as shown, in the same order.
  static std::array<std::string, RowCount> Shown(const PlayerStatistics& s);

  std::array<platform::Text*, RowCount> Values{};

  void Show() override;
  void Refresh();
  // Kept current while open: the time played goes on.
  void Update() override;

 private:
  float sinceRefresh_ = 0;
};

}  // namespace ui
