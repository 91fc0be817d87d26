#pragma once
#include <array>
#include <optional>
#include <string>

#include "state/AchievementData.h"
#include "state/CostInfo.h"
#include "state/LevelData.h"
#include "state/Localiztion.h"
#include "state/PetData.h"
#include "state/PlaceData.h"

namespace state {

// The eight tables the game reads, each absent when it could not be read. Member names are
// the resource names under "Config/".
struct ConfigTableSet {
  std::optional<AllPetData> PetData;
  std::optional<AllLevelData> LevelData;
  std::optional<AllPlaceData> PlaceData;
  std::optional<AllAchievementData> AchievementData;
  std::optional<AllLocaliztion> LocalizationData;
  std::optional<AllCostInfo> GlobalMoneyEarnRate;
  std::optional<AllCostInfo> BuyPetDiscount;
  std::optional<AllCostInfo> OfflineAdd;

  static constexpr std::array<const char*, 8> Names = {
      "PetData",          "LevelData",           "PlaceData",      "AchievementData",
      "LocalizationData", "GlobalMoneyEarnRate", "BuyPetDiscount", "OfflineAdd"};

  // Calls fn(name, table) for each table in the order of Names; table is the std::optional.
  template <typename Fn>
  void ForEach(Fn&& fn) {
    fn(Names[0], PetData);
    fn(Names[1], LevelData);
    fn(Names[2], PlaceData);
    fn(Names[3], AchievementData);
    fn(Names[4], LocalizationData);
    fn(Names[5], GlobalMoneyEarnRate);
    fn(Names[6], BuyPetDiscount);
    fn(Names[7], OfflineAdd);
  }
};

}  // namespace state
