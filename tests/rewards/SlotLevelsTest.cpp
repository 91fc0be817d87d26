// The level rules of the slot box, drawn many times on a seeded source: the ranges each band
// gives, the better pet above the first, and the bounds [MinLevel, 50].
#include <gtest/gtest.h>

#include <algorithm>

#include "board/EBoxType.h"
#include "platform/Services.h"
#include "rewards/PopupSlotBox.h"
#include "state/PlayerPrefsManager.h"

using board::EBoxType;
using rewards::PopupSlotBox;
using state::PlayerPrefsManager;

namespace {

struct Span {
  int lo = 1000, hi = -1000;
  void Add(int v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
};

Span Draw(int minLevel, int maxLevel, EBoxType type) {
  PlayerPrefsManager::SetMinLevel(minLevel);
  PlayerPrefsManager::SetMaxLevel(maxLevel);
  Span s;
  for (int i = 0; i < 2000; ++i) s.Add(PopupSlotBox::MathLevel(type));
  return s;
}

TEST(SlotLevels, EachBandDrawsItsRange) {
  struct Case {
    int min, max;
    EBoxType type;
    int lo, hi;
  };
  const Case cases[] = {
      {1, 10, EBoxType::Gift, 3, 6},        {1, 40, EBoxType::LowReward, 9, 17},
      {1, 35, EBoxType::Gift, 13, 26},      {1, 35, EBoxType::GoldenGift, 13, 26},
      {1, 12, EBoxType::LowReward, 3, 5},   {4, 20, EBoxType::Gift, 11, 14},
      {1, 60, EBoxType::Gift, 1, 1},        {1, 8, EBoxType::Normal, 1, 2},
      {5, 8, EBoxType::Normal, 5, 5},  // raised to the lowest level a pet may have
  };
  platform::Services::Rng().Seed(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "min " << c.min << " max " << c.max << " type " << static_cast<int>(c.type));
    auto s = Draw(c.min, c.max, c.type);
    EXPECT_EQ(s.lo, c.lo);
    EXPECT_EQ(s.hi, c.hi);
  }
}

TEST(SlotLevels, AnEmptyRangeStillGivesALevelBetweenItsBounds) {
  // A gift at MaxLevel 5 asks for Range(3, 2).
  auto s = Draw(1, 5, EBoxType::Gift);
  EXPECT_GE(s.lo, 2);
  EXPECT_LE(s.hi, 3);
}

TEST(SlotLevels, TheBetterPetIsOneOrTwoAboveAndTheGoldenOneTwoOrThree) {
  PlayerPrefsManager::SetMinLevel(1);
  Span plain, golden;
  for (int i = 0; i < 2000; ++i) {
    plain.Add(PopupSlotBox::MathLevelReward(20) - 20);
    golden.Add(PopupSlotBox::MathGoldenGiftLevelReward(20) - 20);
  }
  EXPECT_EQ(plain.lo, 1);
  EXPECT_EQ(plain.hi, 2);
  EXPECT_EQ(golden.lo, 2);
  EXPECT_EQ(golden.hi, 3);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(PopupSlotBox::MathLevelReward(49), 50);
    EXPECT_EQ(PopupSlotBox::MathGoldenGiftLevelReward(50), 50);
  }
  PlayerPrefsManager::SetMinLevel(30);
  EXPECT_GE(PopupSlotBox::MathLevelReward(2), 30);
}

}  // namespace
