#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "platform/SoundSynth.h"
#include "ui/kit/BGMName.h"
#include "ui/kit/GameSounds.h"
#include "ui/kit/SoundName.h"

using namespace ui;

namespace {

int Peak(const std::vector<std::int16_t>& s) {
  int p = 0;
  for (auto v : s) p = std::max(p, std::abs(static_cast<int>(v)));
  return p;
}

// Each clip rendered once for the whole program: the music takes a while in a debug build.
const std::vector<std::int16_t>& Rendered(const std::string& name) {
  static std::map<std::string, std::vector<std::int16_t>> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(name, GameSounds().Render(name)).first;
  return it->second;
}

}  // namespace

TEST(GameSounds, EveryEffectAndPieceOfMusicTheGameAsksForIsInTheBankAndNothingElse) {
  std::set<std::string> asked;
  for (std::int32_t i = 0; i < SoundNameCount; ++i) asked.insert(SoundNameText(static_cast<SoundName>(i)));
  for (std::int32_t i = 1; i <= BGMClipCount; ++i) asked.insert(BGMNameText(static_cast<BGMName>(i)));
  EXPECT_EQ(asked.size(), static_cast<std::size_t>(SoundNameCount + BGMClipCount)) << "two names alike";
  EXPECT_EQ(asked.count(""), 0u);
  auto names = GameSounds().Names();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), asked);
  EXPECT_EQ(names.size(), asked.size()) << "a clip made twice";
  // The slots the music manager fills stay where saved effects and callers expect them.
  EXPECT_STREQ(SoundNameText(SoundName::TapBox), "TapBox");
  EXPECT_STREQ(SoundNameText(SoundName::BallnoonExplode), "BallnoonExplode");
  EXPECT_EQ(static_cast<int>(SoundName::BallnoonExplode), 15);
  EXPECT_STREQ(BGMNameText(BGMName::Stage2), "Stage2");
  EXPECT_STREQ(BGMNameText(BGMName::None), "");
  EXPECT_STREQ(SoundNameText(static_cast<SoundName>(SoundNameCount)), "");
}

TEST(GameSounds, EveryClipRendersItsLengthAudiblyWithoutClippingAndRepeatsExactly) {
  const auto& names = GameSounds().Names();
  ASSERT_EQ(names.size(), 18u);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const auto& a = Rendered(name);
    EXPECT_EQ(static_cast<long>(a.size()), std::lround(GameSounds().Length(name) * platform::SoundSynth::SampleRate));
    int peak = Peak(a);
    EXPECT_GT(peak, 3000);
    EXPECT_LT(peak, 32000);
    if (name.rfind("Stage", 0) != 0) {
      // One-shots start and end on silence: no click when they are cut in or out.
      EXPECT_LT(std::abs(a.front()), 200);
      EXPECT_LT(std::abs(a.back()), 200);
    }
    // Seeded noise: the same bytes every time (checked on the effects; the loops are long).
    if (name.rfind("Stage", 0) != 0) {
      EXPECT_EQ(a, GameSounds().Render(name));
    }
  }
  EXPECT_TRUE(GameSounds().Render("Nope").empty());
  EXPECT_EQ(GameSounds().Length("Nope"), 0.0f);
  EXPECT_FALSE(GameSounds().Has("Nope"));
}

TEST(GameSounds, EarningsBlingIsShortAndQuieterThanTheOtherEffects) {
  const auto& coin = Rendered("CatEarnMoney");
  EXPECT_LE(GameSounds().Length("CatEarnMoney"), 0.4f);
  for (const char* other : {"FuseCat", "BoxShow", "Buttons", "ShopButtons", "TapBox"})
    EXPECT_LT(Peak(coin) * 3 / 2, Peak(Rendered(other))) << other;
}

TEST(GameSounds, MusicLoopsLastHalfAMinuteAndJoinWithoutASeam) {
  for (const char* name : {"Stage1", "Stage2"}) {
    SCOPED_TRACE(name);
    EXPECT_GE(GameSounds().Length(name), 20.0f);
    EXPECT_LE(GameSounds().Length(name), 40.0f);
    const auto& s = Rendered(name);
    // The step across the join is no bigger than the steps inside the loop.
    int biggestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) biggestStep = std::max(biggestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LT(std::abs(s.front() - s.back()), biggestStep / 4);
  }
}

