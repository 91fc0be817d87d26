/*
 * Rolls pet levels for special boxes. Gifts and low rewards use a band picked by the highest level
 * reached, other types roll low, and each result goes through Clamp.
 */
#include "rewards/PopupSlotBox.h"

#include <algorithm>

#include "platform/Services.h"
#include "state/PlayerPrefsManager.h"

namespace rewards {
namespace {

int Range(int a, int b) { return platform::Services::Rng().Range(a, b); }

// MinLevel must not exceed 50, or std::clamp is undefined.
int Clamp(int level) { return std::clamp(level, state::PlayerPrefsManager::MinLevel(), 50); }

}  // namespace

int PopupSlotBox::MathLevel(board::EBoxType type) {
  const int mn = state::PlayerPrefsManager::MinLevel();
  const int mx = state::PlayerPrefsManager::MaxLevel();
  bool gift = type == board::EBoxType::Gift || type == board::EBoxType::GoldenGift;
  bool low = type == board::EBoxType::LowReward;
  if (!gift && !low) return Clamp(Range(1, 3));
  // Bands of the highest pet level reached: {upper bound, gift from, gift below max by, low from, low to}.
  struct Band {
    int upTo, giftFrom, giftBelowMax, lowFrom, lowTo;
  };
  static constexpr Band bands[] = {{10, 2, 3, 1, 4},   {14, 3, 3, 2, 5},   {18, 5, 4, 3, 6},
                                   {22, 7, 5, 4, 8},   {26, 9, 5, 5, 11},  {30, 11, 6, 6, 13},
                                   {34, 12, 8, 7, 15}, {50, 12, 8, 8, 17}};
  // The first bound not below mx wins: with mn 1 and mx 12 the second band applies, so a gift
  // rolls Range(4, 9) and a low reward Range(3, 6).
  for (const auto& b : bands) {
    if (mx > b.upTo) continue;
    int level = gift ? Range(mn + b.giftFrom, mx - b.giftBelowMax) : Range(mn + b.lowFrom, mn + b.lowTo);
    return Clamp(level);
  }
  // Reached only when mx is above 50.
  return Clamp(mn);
}

int PopupSlotBox::MathLevelReward(int baseLevel) { return Clamp(baseLevel + Range(1, 3)); }
int PopupSlotBox::MathGoldenGiftLevelReward(int baseLevel) { return Clamp(baseLevel + Range(2, 4)); }

}  // namespace rewards
