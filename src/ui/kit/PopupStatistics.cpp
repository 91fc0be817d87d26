/*
 * Reads the player's totals from the saved game, turns them into display strings and writes those
 * into the rows of the statistics popup. FromSave gathers and clamps the figures, Shown formats
 * them in row order, and Refresh puts them on screen, on opening and then about once a second
 * while shown.
 */
#include "ui/kit/PopupStatistics.h"

#include <algorithm>

#include "foundation/SystemTools.h"
#include "state/PlayerPrefsManager.h"
#include "ui/kit/LocaliztionManager.h"
#include "ui/kit/ScreenTexts.h"

namespace ui {

using state::PlayerPrefsManager;

PlayerStatistics PlayerStatistics::FromSave() {
  PlayerStatistics s;
  s.playSeconds = PlayerPrefsManager::PlaySeconds();
  // A first run dated in the future (a clock set back since) has not happened days ago.
  s.daysSinceFirstRun = std::max(PlayerPrefsManager::PlayedDays(), 0);
  s.goldEarned = PlayerPrefsManager::MoneyEarnedTotal();
  s.offlineCollected = PlayerPrefsManager::BackEarnTotal();
  // The threshold also keeps the division away from zero. With 5000 gold earned, 2000 of it
  // offline, in 1800 seconds, the rate is 3000 * 3600 / 1800 = 6000 per hour.
  if (s.playSeconds >= kLeastSecondsForARate) {
    const double playing = std::max(s.goldEarned - s.offlineCollected, 0.0);
    s.goldPerHour = playing * 3600.0 / s.playSeconds;
  }
  // Negative saved counts read as 0, and the best pet as at least level 1.
  s.merges = std::max(PlayerPrefsManager::FuseTimes(), 0);
  s.boxesOpened = std::max(PlayerPrefsManager::OpenBoxTimes(), 0);
  s.petsBought = std::max(PlayerPrefsManager::BuyCatsTimes(), 0);
  s.bestPet = std::max(PlayerPrefsManager::MaxLevel(), 1);
  s.boostsUsed = PlayerPrefsManager::BoostsUsed();
  return s;
}

// Negative spans read as 0. For 273906 seconds the remainder is 14706, giving 3 days and 4:05:06;
// the remainder stays below 86400, so it fits 32 bits.
std::string DurationText(std::int64_t seconds) {
  constexpr std::int64_t kDay = 24 * 60 * 60;
  seconds = std::max<std::int64_t>(seconds, 0);
  const auto rest = static_cast<std::int32_t>(seconds % kDay);
  if (seconds < kDay) return foundation::SystemTools::TimeString(rest);
  return LocaliztionManager::Format(StatisticsTexts::DaysAndTime,
                                    {std::to_string(seconds / kDay), foundation::SystemTools::TimeString(rest)});
}

const std::array<std::uint32_t, PopupStatistics::RowCount>& PopupStatistics::RowTexts() {
  namespace T = StatisticsTexts;
  // The order must match the strings built in Shown, as rows are paired by position alone: offline
  // gold is ninth in both.
  static const std::array<std::uint32_t, RowCount> ids{
      T::TimePlayed,  T::DaysSinceFirstPlay, T::GoldEarned, T::GoldPerHour,      T::Merges,
      T::BoxesOpened, T::PetsBought,         T::BestPet,    T::OfflineCollected, T::BoostsUsed};
  return ids;
}

std::array<std::string, PopupStatistics::RowCount> PopupStatistics::Shown(const PlayerStatistics& s) {
  using foundation::SystemTools;
  return {DurationText(s.playSeconds), std::to_string(s.daysSinceFirstRun),
          SystemTools::ToUnitString(s.goldEarned),
          // Too early for a rate to mean anything: none rather than a misleading 0.
          s.playSeconds >= PlayerStatistics::kLeastSecondsForARate ? SystemTools::ToUnitString(s.goldPerHour) : "-",
          std::to_string(s.merges), std::to_string(s.boxesOpened), std::to_string(s.petsBought),
          LocaliztionManager::Format(ScreenTexts::LevelFmt, {std::to_string(s.bestPet)}),
          SystemTools::ToUnitString(s.offlineCollected), std::to_string(s.boostsUsed)};
}

void PopupStatistics::Show() {
  // Filled before the popup appears, so it does not open with old figures.
  Refresh();
  Popup::Show();
}

void PopupStatistics::Refresh() {
  // Restarting the clock here gives a freshly opened popup a full second before its next refresh.
  sinceRefresh_ = 0;
  const auto shown = Shown(PlayerStatistics::FromSave());
  // Rows without a text object are skipped, so a scene may leave some out.
  for (int i = 0; i < RowCount; ++i)
    if (auto* t = Values[static_cast<std::size_t>(i)]) t->text = shown[static_cast<std::size_t>(i)];
}

void PopupStatistics::Update() {
  if (!IsShow()) return;
  sinceRefresh_ += DeltaTime();
  if (sinceRefresh_ >= 1.0f) Refresh();
}

}  // namespace ui
