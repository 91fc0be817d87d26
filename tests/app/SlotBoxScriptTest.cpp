// Special boxes through the slot box, played on the real scene: every choice opens the box
// exactly once, into one pet on its own stand; leaving without a choice leaves the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/sim/SimAdNetworks.h"
#include "rewards/PopupSlotBox.h"
#include "support/ScriptFixture.h"
#include "ui/PopupManager.h"

namespace {

class SlotBox : public testsupport::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    networks = platform::SimAdNetworks::Install();
  }
  // Six stands: low-reward, gift and golden gift boxes, twice over.
  void StartWithSpecialBoxes(const std::string& extra = "") {
    Do("clock 2026-01-01T00:00:00Z\nseed 5\nset IsFinishTutorial int 1\nset Stage1MaxLevel int 12\n"
       "set Stage1StandState string {\"StandStateList\":["
       "{\"State\":1,\"BoxType\":1,\"Level\":2},{\"State\":1,\"BoxType\":2,\"Level\":1},"
       "{\"State\":1,\"BoxType\":3,\"Level\":1},{\"State\":1,\"BoxType\":1,\"Level\":2},"
       "{\"State\":1,\"BoxType\":2,\"Level\":1},{\"State\":1,\"BoxType\":3,\"Level\":1}]}\n" +
       extra + "start\nseconds 3\n");
  }
  rewards::PopupSlotBox& Popup() { return *ui::PopupManager::Instance()->PopupSlotBoxScript; }
  // Opens the box on stand i and lets the reels stop.
  void Open(int i) {
    ui::PopupManager::Instance()->CloseAllPage();  // the notices of the box before
    Do("tap-box " + std::to_string(i) + "\nseconds 1\n");
    ASSERT_TRUE(Popup().Choosing()) << "stand " << i;
  }
  void Click(const std::string& button) { Do("click Popups/PopupSlotBox/Main/" + button + "\n"); }
  int Count(const nlohmann::json& board, const std::string& content) {
    int n = 0;
    for (auto& s : board) n += s["content"] == content;
    return n;
  }

  std::shared_ptr<platform::SimAdNetworks> networks;
};

TEST_F(SlotBox, EveryChoiceOpensEachBoxOnceIntoOnePet) {
  StartWithSpecialBoxes("set Stage1Diamond int 20\n");
  Open(0);
  const int first = Popup().Level;
  Click("ButtonKeep");
  EXPECT_EQ(Dump()["board"][0]["level"], first);

  Open(1);
  const int better = Popup().Level2;
  Click("ButtonUpgrade");
  Do("seconds 8\n");
  EXPECT_EQ(Dump()["board"][1]["level"], better);

  Open(2);
  Do("ads outcome skipped\n");
  Click("ButtonUpgrade");
  Do("seconds 8\n");
  EXPECT_TRUE(Popup().Choosing()) << "a skipped advert leaves the choice open";
  Do("ads outcome failed\n");
  Click("ButtonUpgrade");
  Do("seconds 2\n");
  EXPECT_TRUE(Popup().Choosing());
  const int kept = Popup().Level;
  Click("ButtonKeep");
  EXPECT_EQ(Dump()["board"][2]["level"], kept);

  Open(3);
  const int bought = Popup().Level2;
  Click("ButtonUpgradeByDiamonds");
  auto after = Dump();
  EXPECT_EQ(after["board"][3]["level"], bought);
  EXPECT_EQ(after["wallet"]["diamonds"], 15);

  // The back key closes every page: no choice was made, so the box waits on its stand and
  // comes back with the same two pets (leaving is no second draw).
  Open(4);
  const int shown = Popup().Level, shown2 = Popup().Level2;
  ui::PopupManager::Instance()->CloseAllPage();
  Do("seconds 1\n");
  EXPECT_FALSE(Popup().Choosing());
  EXPECT_EQ(Dump()["board"][4]["content"], "box");
  Open(4);
  EXPECT_EQ(Popup().Level, shown);
  EXPECT_EQ(Popup().Level2, shown2);
  Click("ButtonKeep");
  EXPECT_EQ(Dump()["board"][4]["level"], shown);

  Open(5);
  Click("ButtonKeep");
  // (Level-ups add stands and the spawner fills them: only the six first stands count.)
  auto board = Dump()["board"];
  for (int i = 0; i < 6; ++i) EXPECT_EQ(board[i]["content"], "pet") << "stand " << i;
  EXPECT_EQ(Count(board, "pet"), 6);
  // What the board holds is what is saved.
  auto saved = nlohmann::json::parse(Dump()["store"]["Stage1StandState"]["value"].get<std::string>());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(saved["StandStateList"][i]["State"], 2) << "stand " << i;
}

TEST_F(SlotBox, ChoicesAreLockedWhileTheAdvertPlays) {
  StartWithSpecialBoxes("set Stage1Diamond int 20\n");
  Open(1);
  const int better = Popup().Level2;
  Click("ButtonUpgrade");
  Do("seconds 1\n");
  ASSERT_TRUE(Popup().WaitingForAdvert());
  // Closing, and paying, while the advert plays change nothing: one box, one pet.
  Click("ButtonKeep");
  Click("ButtonUpgradeByDiamonds");
  EXPECT_EQ(Dump()["board"][1]["content"], "box");
  Do("seconds 8\n");
  auto after = Dump();
  EXPECT_EQ(after["board"][1]["content"], "pet");
  EXPECT_EQ(after["board"][1]["level"], better);
  EXPECT_EQ(after["wallet"]["diamonds"], 20);
  EXPECT_EQ(Count(after["board"], "pet"), 1);
}

// The popup goes away while the advert plays: an advert watched to the end still gives the
// better pet (the player earned it); any other answer leaves the box unopened.
TEST_F(SlotBox, AnAdvertThatEndsAfterThePopupWentAwayOpensTheBoxOnlyWhenWatched) {
  for (const char* outcome : {"finished", "skipped", "failed"}) {
    SCOPED_TRACE(outcome);
    StartWithSpecialBoxes(std::string("ads outcome ") + outcome + "\n");
    Open(0);
    const int better = Popup().Level2;
    Click("ButtonUpgrade");
    ui::PopupManager::Instance()->CloseAllPage();
    Do("seconds 8\n");
    auto board = Dump()["board"];
    EXPECT_FALSE(Popup().Choosing());
    if (std::string(outcome) == "finished") {
      EXPECT_EQ(board[0]["content"], "pet");
      EXPECT_EQ(board[0]["level"], better);
      EXPECT_EQ(Count(board, "pet"), 1);
    } else {
      EXPECT_EQ(board[0]["content"], "box");
      EXPECT_EQ(Count(board, "pet"), 0);
    }
    Do("quit\n");
  }
}

// A box's better pet can be of a level never had: it counts as reached, as a merged pet does,
// in the save, the collection's achievement and the shop; a pet below changes none of it.
TEST_F(SlotBox, APetOfANewLevelFromABoxCountsAsReached) {
  struct Case {
    const char* choice;
    bool better;
  } cases[] = {{"ButtonKeep", false}, {"ButtonUpgradeByDiamonds", true}};
  constexpr int kBest = 4;
  for (auto& c : cases) {
    SCOPED_TRACE(c.choice);
    Do("clock 2026-01-01T00:00:00Z\nseed 2\nset IsFinishTutorial int 1\nset Stage1Level int 5\n"
       "set Stage1MaxLevel int " +
       std::to_string(kBest) +
       "\nset Stage1Diamond int 20\n"
       "set Stage1StandState string {\"StandStateList\":[{\"State\":1,\"BoxType\":1,\"Level\":1}]}\n"
       "start\nseconds 3\n");
    Open(0);
    const int level = c.better ? Popup().Level2 : Popup().Level;
    if (c.better) {
      ASSERT_GT(level, kBest) << "the case needs a better pet above the best";
    }
    Click(c.choice);
    Do("frames 2\n");
    auto d = Dump();
    ASSERT_EQ(d["board"][0]["level"], level);
    const int reached = std::max(level, kBest);
    EXPECT_EQ(d["store"]["Stage1MaxLevel"]["value"], reached);
    // Pet level 5 opens the shop.
    EXPECT_EQ(d["ui"]["HUD/ButtonShop"]["interactable"], reached > 4);
    Do("click HUD/BottomLeftGroup/ButtonAchievement\nframes 2\n");
    EXPECT_EQ(Dump()["ui"]["Popups/PopupAchievement/Main/Row_5/TextProgress"]["text"], std::to_string(reached) + "/10");
    Do("quit\n");
  }
}

TEST_F(SlotBox, TooFewDiamondsOpensTheDiamondShopAndKeepsTheChoice) {
  StartWithSpecialBoxes("set Stage1Diamond int 2\n");
  Open(0);
  Click("ButtonUpgradeByDiamonds");
  EXPECT_TRUE(Popup().Choosing());
  EXPECT_TRUE(Dump()["ui"]["Popups/PopupDiamondShop"]["shown"].get<bool>());
  EXPECT_EQ(Dump()["wallet"]["diamonds"], 2);
}

TEST_F(SlotBox, ATapWhileTheReelsSpinIsIgnored) {
  StartWithSpecialBoxes();
  Do("tap-box 0\nframes 5\n");
  ASSERT_TRUE(Popup().SlotPlay);
  Popup().OnClickEvent(Popup().ButtonClose);
  EXPECT_TRUE(Popup().Choosing());
  Do("seconds 1\n");
  EXPECT_FALSE(Popup().SlotPlay);
  EXPECT_EQ(Dump()["board"][0]["content"], "box");
}

}  // namespace
