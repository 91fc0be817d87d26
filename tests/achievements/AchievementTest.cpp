/*
 * Runs the achievement screen in a small hand-built scene and checks the path from saved counts
 * through claim states to rows, badge and gold. A tier's state is 0 while open, 1 when claimable
 * and 2 once claimed. Building a Screen evaluates the counts saved before it; later counts take
 * effect through the popup's Add methods. The last test claims in a separate process against a
 * store on disk, kills it, then reopens the store and compares the claimed tiers with the money.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "achievements/PopupAchievement.h"
#include "economy/GameInfo.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/sqlite/SqliteStore.h"
#include "state/PlayerPrefsManager.h"
#include "support/ConfigFixture.h"
#include "support/DurableStore.h"
#include "support/KillHarness.h"
#include "ui/PageClick.h"

using achievements::PopupAchievement;
using state::AchievementGetStateStruct;
using state::PlayerPrefsManager;
using Tiers = AchievementGetStateStruct;

namespace {

// The fixture tables: every achievement has the targets 10, 100, 1000 and 10000 and pays 100,
// 200, 300 and 400 gold.
constexpr int kTarget[] = {10, 100, 1000, 10000};
constexpr double kAward[] = {100, 200, 300, 400};

// The achievement screen as the game lays it out, with the HUD badge and the wallet.
class Screen {
 public:
  // The parts must be wired before the step at the end, because the popup starts there and draws
  // through these pointers.
  Screen() {
    badge = scene.CreateObject("Badge");
    badge->SetActive(false);
    page = scene.CreateObject("PageClick")->AddComponent<ui::PageClick>();
    page->ImageExclamationAchievement = badge;
    wallet = scene.CreateObject("GameInfo")->AddComponent<economy::GameInfo>();
    auto* root = scene.CreateObject("PopupAchievement");
    auto* main = scene.CreateObject("Main", root);
    scene.CreateObject("ButtonClose", main);
    popup = root->AddComponent<PopupAchievement>();
    popup->MainGroup = main;
    // Child 0 is the close button because it was created before the rows.
    popup->ButtonClose = main->GetChild(0);
    for (int i = 0; i < PopupAchievement::Count; ++i)
      popup->AchievementElementArray[static_cast<std::size_t>(i)] = MakeRow(main, i);
    main->SetActive(false);
    scene.Step(0);  // the screen starts: it evaluates the saved counts and draws every row
  }
  // A row with every part the screen draws.
  achievements::AchievementElement* MakeRow(platform::GameObject* main, int i) {
    auto* row = scene.CreateObject("Row_" + std::to_string(i), main);
    auto* e = row->AddComponent<achievements::AchievementElement>();
    auto text = [&](const char* name) { return scene.CreateObject(name, row)->AddComponent<platform::Text>(); };
    e->TextName = text("TextName");
    e->TextInfo = text("TextInfo");
    e->TextGet = text("TextGet");
    e->TextProgress = text("TextProgress");
    e->SliderProgress = scene.CreateObject("SliderProgress", row)->AddComponent<platform::Slider>();
    e->ImageTrophy = scene.CreateObject("ImageTrophy", row)->AddComponent<platform::Image>();
    e->ButtonReward = scene.CreateObject("ButtonReward", row);
    e->ImageButtonReward = e->ButtonReward->AddComponent<platform::Image>();
    e->ButtonRewardScript = e->ButtonReward->AddComponent<platform::Button>();
    // The cue sits under the button, so hiding the button hides it too, whatever its own flag
    // says.
    e->ClaimCue = scene.CreateObject("ClaimCue", e->ButtonReward);
    return e;
  }
  achievements::AchievementElement& Row(int i) { return *popup->AchievementElementArray[static_cast<std::size_t>(i)]; }
  // A touch on a claim button, the screen open.
  void Claim(int i) {
    // A screen that is already open is left as it is, so claims can follow each other.
    if (!popup->IsShow()) popup->ShowAchievement();
    scene.Click(Row(i).GetButtonReward());
  }
  // Reads the badge's own flag, which the popup may light or put out.
  bool Badge() const { return badge->activeSelf(); }

  // The pointers below refer to objects made in this scene and must not be used after it is gone.
  platform::Scene scene{1};
  platform::GameObject* badge = nullptr;
  ui::PageClick* page = nullptr;
  economy::GameInfo* wallet = nullptr;
  PopupAchievement* popup = nullptr;
};

class AchievementTest : public ::testing::Test {
 protected:
  void SetUp() override { configtest::InstallFixtureTables(); }
  // Asks the player state again at each call, so the checks do not depend on what a row has drawn.
  static std::vector<Tiers> Claims() { return PlayerPrefsManager::AchievementGetState(); }
};

// ---- Counting ------------------------------------------------------------------------------

struct CountCase {
  const char* what;
  // The merge achievement's tiers before the count arrives; the other five start open.
  Tiers before;
  int count;
  Tiers after;
  bool badge;
};

TEST_F(AchievementTest, ACountMakesEveryTierItReachedClaimableAndNoOther) {
  const CountCase cases[] = {
      {"below the first target", {0, 0, 0, 0}, 9, {0, 0, 0, 0}, false},
      {"on the first target", {0, 0, 0, 0}, 10, {1, 0, 0, 0}, true},
      {"jumping two targets at once", {0, 0, 0, 0}, 150, {1, 1, 0, 0}, true},
      {"past every target", {0, 0, 0, 0}, 20000, {1, 1, 1, 1}, true},
      {"claimed tiers stay claimed", {2, 2, 0, 0}, 150, {2, 2, 0, 0}, false},
      {"claimable tiers stay claimable", {2, 1, 0, 0}, 1000, {2, 1, 1, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Process state and saved values are cleared separately; otherwise one case's claims and
    // counts could carry over into the next.
    platform::ProcessState::ResetAll();
    platform::Services::Store().DeleteAll();
    // Merges (achievement 5) as a stand-in for all six: they share one rule.
    PlayerPrefsManager::SetAchievementGetState({{}, {}, {}, {}, c.before, {}});
    // Built before the count is saved, so the start sees no merges and the new count is left to
    // AddFuseTimes.
    Screen s;
    // The start may light the badge for a tier that was already claimable, as in {2, 1, 0, 0};
    // cleared, it shows what AddFuseTimes does.
    s.badge->SetActive(false);
    PlayerPrefsManager::SetFuseTimes(c.count);
    s.popup->AddFuseTimes();
    // Index 4 is the fifth record, the merges. A count of 150 passes 10 and 100 but not 1000, so
    // two open tiers become {1, 1, 0, 0}.
    EXPECT_EQ(Claims()[4], c.after);
    EXPECT_EQ(s.Badge(), c.badge);
  }
}

TEST_F(AchievementTest, EachCounterFeedsItsOwnAchievementFromTheSavedCount) {
  Screen s;
  // Pairs the setter that saves a count with the popup method that evaluates it. The position in
  // the array is the achievement's index.
  struct Feed {
    void (PopupAchievement::*add)();
    void (*store)(std::int32_t);
  } feeds[] = {
      {&PopupAchievement::AddTapBox, PlayerPrefsManager::SetTapBox},
      {&PopupAchievement::AddReachLevel, PlayerPrefsManager::SetLevel},
      {&PopupAchievement::AddBuyCats, PlayerPrefsManager::SetBuyCatsTimes},
      {&PopupAchievement::AddOpenBoxes, PlayerPrefsManager::SetOpenBoxTimes},
      {&PopupAchievement::AddFuseTimes, PlayerPrefsManager::SetFuseTimes},
      {&PopupAchievement::AddReachCatLevel, PlayerPrefsManager::SetMaxLevel},
  };
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // The counts run from 100 to 105, each between the second and third targets, so exactly two
    // tiers must open.
    feeds[i].store(100 + i);
    (s.popup->*feeds[i].add)();
    EXPECT_EQ(Claims()[static_cast<std::size_t>(i)], (Tiers{1, 1, 0, 0}));
    EXPECT_EQ(s.Row(i).TextProgress->text, "10/10");  // tier 1 is done and waits to be claimed
    // Later achievements have not been fed yet, so a method that touches the wrong record shows up
    // here.
    for (int j = i + 1; j < 6; ++j) EXPECT_EQ(Claims()[static_cast<std::size_t>(j)], Tiers{});
  }
}

TEST_F(AchievementTest, TheStartEvaluatesCountsReachedWhileTheScreenDidNotExist) {
  // A fresh game: six open records, and only the two level achievements' start values count.
  {
    // The block ends this scene before the process state is reset below.
    Screen s;
    ASSERT_EQ(Claims().size(), 6u);
    for (auto& r : Claims()) EXPECT_EQ(r, Tiers{});
    EXPECT_FALSE(s.Badge());
  }
  // A restored save with a count far along.
  platform::ProcessState::ResetAll();
  // Saved before the screen is built, so no Add method runs: the start alone must find that 1234
  // passes three targets.
  PlayerPrefsManager::SetTapBox(1234);
  Screen s;
  EXPECT_EQ(Claims()[0], (Tiers{1, 1, 1, 0}));
  EXPECT_TRUE(s.Badge());
}

TEST_F(AchievementTest, ASavedClaimListOfAnyLengthIsReadWithoutFault) {
  // Short: completed with open tiers, never read past its end.
  PlayerPrefsManager::SetAchievementGetState({{2, 1, 0, 0}, {}});
  PlayerPrefsManager::SetTapBox(150);  // the claimable second tier is reached
  PlayerPrefsManager::SetOpenBoxTimes(10);
  {
    Screen s;
    // Two records were saved; the start has to add the other four.
    ASSERT_EQ(Claims().size(), 6u);
    EXPECT_EQ(Claims()[0], (Tiers{2, 1, 0, 0}));
    EXPECT_EQ(Claims()[3], (Tiers{1, 0, 0, 0}));
  }
  // A list shortened behind the screen's back (a restored snapshot) is completed again.
  PlayerPrefsManager::SetAchievementGetState({{}});
  // The subject carries the count itself. 100 boxes reach two tiers, so the fourth record must be
  // rebuilt from the single one left in the list.
  achievements::SubjectAchievement subject;
  subject.OpenBoxes = 100;
  achievements::ObserverOpenBoxes(nullptr, &subject).Update();
  ASSERT_EQ(Claims().size(), 6u);
  EXPECT_EQ(Claims()[3], (Tiers{1, 1, 0, 0}));

  // Long: left as it is, only the first six are used.
  platform::ProcessState::ResetAll();
  std::vector<Tiers> seven(7, Tiers{});
  // Fully claimed, so cutting or rewriting the unused seventh record would be noticed.
  seven[6] = {2, 2, 2, 2};
  PlayerPrefsManager::SetAchievementGetState(seven);
  Screen s;
  EXPECT_EQ(Claims().size(), 7u);
  EXPECT_EQ(Claims()[6], (Tiers{2, 2, 2, 2}));
}

// ---- The rows ------------------------------------------------------------------------------

struct RowCase {
  Tiers claims;
  int tier;  // the tier whose texts are shown
  const char* trophy;
  bool flat;    // the trophy in the not-yet-earned look
  bool button;  // the claim button is there
  bool claimable;
};

// The shown tier is the lowest one not yet claimed, or the fourth when all are. With {1, 1, 0, 0}
// that is tier 1, and the trophy stays trophy_1 although tier 2 is reached too.
TEST_F(AchievementTest, ARowShowsTheTierWorkedOnWithTheTrophyOfTheHighestTierReached) {
  const RowCase cases[] = {
      {{0, 0, 0, 0}, 1, "trophy_1", true, true, false},   {{1, 0, 0, 0}, 1, "trophy_1", false, true, true},
      {{2, 0, 0, 0}, 2, "trophy_1", false, true, false},  {{2, 1, 0, 0}, 2, "trophy_2", false, true, true},
      {{2, 2, 0, 0}, 3, "trophy_2", false, true, false},  {{2, 2, 1, 0}, 3, "trophy_3", false, true, true},
      {{2, 2, 2, 0}, 4, "trophy_3", false, true, false},  {{2, 2, 2, 1}, 4, "trophy_4", false, true, true},
      {{2, 2, 2, 2}, 4, "trophy_4", false, false, false}, {{1, 1, 0, 0}, 1, "trophy_1", false, true, true},
  };
  Screen s;
  // One row serves all the cases, so each SetState must also undo the last: the button hidden for
  // {2, 2, 2, 2} has to return for {1, 1, 0, 0}.
  auto& row = s.Row(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.claims.Get1 << c.claims.Get2 << c.claims.Get3 << c.claims.Get4);
    PlayerPrefsManager::SetAchievementGetState({c.claims, {}, {}, {}, {}, {}});
    // The count stays at 150 while the claims vary. The tier therefore has to come from the
    // claims, and the count affects just the progress.
    row.SetState(0, 150);
    EXPECT_EQ(row.TextName->text, "Achievement 1 tier " + std::to_string(c.tier) + " EN");
    EXPECT_EQ(row.TextInfo->text, "Reach " + std::to_string(kTarget[c.tier - 1]) + " for achievement 1 EN");
    // The count is capped at the target: tier 1 reads "10/10", tier 3 "150/1000".
    EXPECT_EQ(row.TextProgress->text,
              std::to_string(std::min(150, kTarget[c.tier - 1])) + "/" + std::to_string(kTarget[c.tier - 1]));
    EXPECT_EQ(row.ImageTrophy->sprite, c.trophy);
    EXPECT_EQ(row.ImageTrophy->color == row.MaterialTrophySingleColor, c.flat);
    EXPECT_EQ(row.ButtonReward->activeSelf(), c.button);
    // Sprite 0 is the claimable look, sprite 1 the idle one.
    EXPECT_EQ(row.ImageButtonReward->sprite, row.SpriteButtonReward[c.claimable ? 0 : 1]);
    EXPECT_EQ(row.ImageButtonReward->raycastTarget, c.claimable);
    EXPECT_EQ(row.ButtonRewardScript->enabled(), c.claimable);
    // Nothing to claim: the button is drawn and reported as one that cannot be pressed.
    EXPECT_EQ(row.ButtonRewardScript->interactable, c.claimable);
    EXPECT_EQ(row.ClaimCue->activeSelf(), c.claimable);
  }
  // A count past its target fills the bar and reads as the tier done, not as more than it asks.
  PlayerPrefsManager::SetAchievementGetState({{2, 0, 0, 0}, {}, {}, {}, {}, {}});
  row.SetState(0, 150);
  EXPECT_EQ(row.TextProgress->text, "100/100");
  EXPECT_FLOAT_EQ(row.SliderProgress->normalizedValue(), 1.0f);
  // The award shown belongs to tier 2, the one being worked on, not to the claimed tier 1.
  EXPECT_EQ(row.TextGet->text, "200");
}

// ---- Claiming ------------------------------------------------------------------------------

TEST_F(AchievementTest, OneTouchClaimsTheLowestClaimableTierAndPaysIt) {
  PlayerPrefsManager::SetTapBox(150);
  Screen s;
  // The claims below need both tiers waiting, so the test stops here if they are not.
  ASSERT_EQ(Claims()[0], (Tiers{1, 1, 0, 0}));
  s.Claim(0);
  EXPECT_EQ(Claims()[0], (Tiers{2, 1, 0, 0}));
  EXPECT_DOUBLE_EQ(s.wallet->Money(), kAward[0]);
  // The row has moved on to tier 2, whose target of 100 caps the count of 150.
  EXPECT_EQ(s.Row(0).TextProgress->text, "100/100");
  EXPECT_EQ(s.Row(0).ImageButtonReward->sprite, "btn_green");  // tier 2 waits
  s.Claim(0);
  EXPECT_EQ(Claims()[0], (Tiers{2, 2, 0, 0}));
  EXPECT_DOUBLE_EQ(s.wallet->Money(), kAward[0] + kAward[1]);
  // Nothing left to claim: the touch does nothing.
  s.Claim(0);
  EXPECT_EQ(Claims()[0], (Tiers{2, 2, 0, 0}));
  EXPECT_DOUBLE_EQ(s.wallet->Money(), kAward[0] + kAward[1]);
  // With two tiers claimed the row shows tier 3, where 150 is below the target and appears
  // uncapped.
  EXPECT_EQ(s.Row(0).TextProgress->text, "150/1000");
}

TEST_F(AchievementTest, TheClaimedTierAndItsGoldAreStoredTogether) {
  auto store = std::make_shared<support::DurableStore>();
  platform::Services::SetStore(store);
  PlayerPrefsManager::SetFuseTimes(10);
  Screen s;
  // Drops what the setup and the screen's start stored, so that the next take holds the claim's
  // writes alone.
  store->TakeStored();
  s.Claim(4);
  auto stored = store->TakeStored();
  // One snapshot means a kill can leave both values or neither. The check also guards the read of
  // stored[0] below.
  ASSERT_EQ(stored.size(), 1u) << "the claim reached the disk in more than one piece";
  EXPECT_EQ(Claims()[4], (Tiers{2, 0, 0, 0}));
  // The expected text is read back from the store, so the comparison does not depend on how the
  // claims are written out; the check above covers their meaning.
  const std::string claims = platform::Services::Store().GetString("Stage1AchievementGetState", "");
  EXPECT_EQ(
      support::Pick(stored[0], {"Stage1AchievementGetState", "Stage1Money"}),
      (support::DurableStore::Snapshot{{"Stage1AchievementGetState", claims}, {"Stage1Money", std::string("100")}}));
}

TEST_F(AchievementTest, ClosingTheScreenLightsTheBadgeOnlyWhileATierCanBeClaimed) {
  PlayerPrefsManager::SetTapBox(10);
  PlayerPrefsManager::SetFuseTimes(10);
  Screen s;
  auto* close = s.popup->ButtonClose;
  s.popup->ShowAchievement();
  s.Claim(0);
  s.badge->SetActive(false);  // the HUD button hid it when the screen opened
  s.scene.Click(close);
  EXPECT_TRUE(s.Badge()) << "the merge tier is still waiting";
  // The screen was closed, so Claim opens it again first.
  s.Claim(4);
  s.scene.Click(close);
  // The badge was lit by the first close, so this shows that it is put out, not merely left dark.
  EXPECT_FALSE(s.Badge());
  EXPECT_FALSE(s.popup->IsShow());
}

// ---- A kill between the claim and the gold ---------------------------------------------------

// Claims every tier of every achievement, one touch each, reporting each finished claim.
void ClaimUntilKilled(const std::string& dir, const support::Reported& reported) {
  auto opened = platform::OpenSaveStore(dir);
  // Leaves at once, without the test framework's exit handling; the status tells the parent that
  // the store did not open.
  if (!opened.store) ::_exit(2);
  platform::Services::SetStore(opened.store);
  PlayerPrefsManager::SetTapBox(10000);
  PlayerPrefsManager::SetLevel(10000);
  PlayerPrefsManager::SetBuyCatsTimes(10000);
  PlayerPrefsManager::SetOpenBoxTimes(10000);
  PlayerPrefsManager::SetFuseTimes(10000);
  PlayerPrefsManager::SetMaxLevel(10000);
  Screen s;
  // Six achievements with four tiers make 24 claims. The remainder goes round the rows: claims 0
  // to 5 take each first tier, 6 to 11 each second one.
  for (int n = 0; n < 24; ++n) {
    s.Claim(n % 6);
    // Comes after the claim has returned, so a kill in between leaves a stored claim that was not
    // reported.
    reported();
  }
}

TEST_F(AchievementTest, AKillBetweenClaimAndGoldLosesNeither) {
  platform::Log::SetQuiet(true);
  // The process id keeps test runs at the same time out of each other's folders.
  const auto root = std::filesystem::temp_directory_path() / ("tindlers-claims-" + std::to_string(::getpid()));
  // The fixed seed repeats the same kill points from run to run with the same standard library.
  std::mt19937 rng(20261224);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    const auto dir = root / std::to_string(round);
    std::filesystem::create_directories(dir);
    const int killAfter = std::uniform_int_distribution<int>(0, 23)(rng);
    const auto kill = support::RunUntilKilled(
        [&](const support::Reported& reported) { ClaimUntilKilled(dir.string(), reported); }, killAfter);
    // A child that ended by itself tests no kill, so its round must not pass.
    ASSERT_TRUE(kill.killed) << "the claimer stopped by itself with " << kill.status;
    // The index of the last reported claim, or -1 when none was reported.
    const int last = kill.reported - 1;

    // The claiming process is gone, so this sees just what reached the disk.
    auto opened = platform::OpenSaveStore(dir.string());
    ASSERT_TRUE(opened.store) << opened.error;
    platform::Services::SetStore(opened.store);
    double owed = 0;
    int claimed = 0;
    for (const auto& r : Claims())
      for (int n = 0; n < 4; ++n)
        if (std::array{r.Get1, r.Get2, r.Get3, r.Get4}[static_cast<std::size_t>(n)] == 2) {
          // Seven claims, for example, are six first tiers and one second tier: 6 * 100 + 200 =
          // 800 gold owed.
          owed += kAward[n];
          ++claimed;
        }
    // At least, not exactly: the claim under way at the kill may be stored without having been
    // reported.
    EXPECT_GE(claimed, last + 1) << "a reported claim was lost";
    // Less money would mean a claim without its gold, more would mean gold without its claim.
    EXPECT_DOUBLE_EQ(PlayerPrefsManager::Money(), owed) << claimed << " tiers claimed";
    // Takes this round's store out of use before the next round and before the folders are
    // removed.
    platform::Services::SetStore(std::make_shared<platform::MemoryStore>());
  }
  std::filesystem::remove_all(root);
}

}  // namespace
