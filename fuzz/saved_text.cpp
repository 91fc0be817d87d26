// Every text the save holds, read as the game reads it: doubles and date-times in the saved
// text forms (older culture-dependent ones too), the four JSON lists, and the properties of
// the saved state over a store holding the input under their keys. What parses must come back
// the same after being written and read again.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "platform/MemoryStore.h"
#include "platform/Services.h"
#include "state/AchievementGetStateListStruct.h"
#include "state/BuyTimesStruct.h"
#include "state/PetRankStruct.h"
#include "state/PlayerPrefsManager.h"
#include "state/SavedText.h"
#include "state/StandStateListStruct.h"

using state::PlayerPrefsManager;
using state::SavedText;

namespace {

template <typename List>
void RoundTrip(const std::string& text) {
  auto list = List::FromJson(text);
  if (!list) return;
  const std::string once = list->ToJson();
  auto again = List::FromJson(once);
  if (!again) fuzzsupport::Broken("a list the game wrote does not read back");
  if (again->ToJson() != once) fuzzsupport::Broken("a list changed on its way through the save");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::Quiet();
  platform::Services::Clock().SetFixed(platform::DateTime(2026, 12, 23, 8, 15, 0));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  if (auto v = SavedText::ParseDouble(text); v && std::isfinite(*v)) {
    auto back = SavedText::ParseDouble(SavedText::FormatDouble(*v));
    if (!back || std::bit_cast<std::uint64_t>(*back) != std::bit_cast<std::uint64_t>(*v))
      fuzzsupport::Broken("a double does not survive the save");
  }
  if (auto t = SavedText::ParseDateTime(text)) {
    auto back = SavedText::ParseDateTime(SavedText::FormatDateTime(*t));
    if (!back || *back != t->TruncatedToSeconds()) fuzzsupport::Broken("a date-time does not survive the save");
  }
  RoundTrip<state::StandStateListStruct>(text);
  RoundTrip<state::BuyTimesStruct>(text);
  RoundTrip<state::AchievementGetStateListStruct>(text);
  RoundTrip<state::PetRankStruct>(text);

  // The saved state's own reads, with the text under every text key.
  platform::ProcessState::ResetAll();
  auto store = std::make_shared<platform::MemoryStore>();
  platform::Services::SetStore(store);
  for (const char* key : {"Stage1Money", "Stage1LeaveTime", "CloseTime", "Stage1FirstTimeRunTime",
                          "Stage1VIPDiscountStartTime", "Stage1DailyRewardDayNew", "Stage1StandState",
                          "Stage1BuyTimes", "Stage1AchievementGetState", "Stage1PetRanks",
                          "Stage1BreadMakerEarnRate"})
    store->SetString(key, text);
  const double money = PlayerPrefsManager::Money();
  if (!PlayerPrefsManager::IsSoundMoney(money)) fuzzsupport::Broken("the save read gold that is no amount");
  (void)PlayerPrefsManager::LeaveTime();
  (void)PlayerPrefsManager::CloseTime();
  (void)PlayerPrefsManager::PlayedDays();
  (void)PlayerPrefsManager::VIPDiscountTimeOver();
  (void)PlayerPrefsManager::DailyRewardDate();
  (void)PlayerPrefsManager::StandState();
  (void)PlayerPrefsManager::BuyTimes();
  (void)PlayerPrefsManager::AchievementGetState();
  PlayerPrefsManager::SetPetRank(static_cast<int>(size % 50), 3);
  (void)PlayerPrefsManager::BreadMakerEarnRate();
  auto cloud = PlayerPrefsManager::ToCloudData();
  PlayerPrefsManager::FromCloudData(cloud);
  return 0;
}
