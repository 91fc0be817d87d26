// The balloon and its random reward on the running game scene: when it flies, where it drifts,
// its burst and its return after the interval, the offer it brings and how it is paid for, and
// golden gifts on a board with few or no empty stands.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/Box.h"
#include "board/Cat.h"
#include "board/CatObjectGroup.h"
#include "board/CatStand.h"
#include "boosts/PerksManager.h"
#include "economy/GameInfo.h"
#include "platform/HitTest.h"
#include "platform/RectTransform.h"
#include "platform/RemoteSettings.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sim/MemoryRemoteConfig.h"
#include "platform/sim/SimAdNetworks.h"
#include "rewards/BallnoonReward.h"
#include "rewards/PopupRandomRewards.h"
#include "rewards/PopupSlotBox.h"
#include "services/analytics/OrvAnalytics.h"
#include "shop/Button_CostDiamonds.h"
#include "state/PlayerPrefsManager.h"
#include "support/ScriptFixture.h"
#include "ui/PopupManager.h"
#include "ui/kit/PopupCommonTips.h"

namespace {

using boosts::PerksManager;
using rewards::BallnoonReward;
using rewards::PopupRandomRewards;
using state::PlayerPrefsManager;

// Positions in the offer's parallel perk lists (sprites, titles, diamond costs), compared with
// CurrentIdx. Reordering those lists means changing these too.
constexpr int kSpeedPerk = 0, kGoldenPerk = 1;
constexpr const char* kPet = "{\"State\":2,\"BoxType\":0,\"Level\":1}";
constexpr const char* kEmpty = "{\"State\":0,\"BoxType\":0,\"Level\":0}";

// Two pets of `level` on the first stands.
std::string TwoPets(int level) {
  // Both pets share a level so that dragging one onto the other merges them into a single pet one
  // level higher: two of level 4 give one of level 5.
  const std::string pet = "{\"State\":2,\"BoxType\":0,\"Level\":" + std::to_string(level) + "}";
  return "{\"StandStateList\":[" + pet + "," + pet + "]}";
}

// SetUp leaves the game unstarted, so a test can still write saved state, remote settings or
// stands before it calls StartAt. The fixed clock and seed make the random perks and the balloon's
// flight repeat from run to run.
class Balloon : public testsupport::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    platform::SimAdNetworks::Install();
    Do("clock 2026-06-01T12:00:00Z\nseed 7\nset IsFinishTutorial int 1\n");
  }
  // The saved highest pet level decides whether the balloon may fly: 4 keeps it away, 5 lets it
  // go. The second after the start gives it time to appear.
  void StartAt(int maxLevel) { Do("set Stage1MaxLevel int " + std::to_string(maxLevel) + "\nstart\nseconds 1\n"); }
  // Looked up on every call rather than kept, because some tests start the game again and must
  // reach the balloon of the current run.
  BallnoonReward& B() { return *BallnoonReward::Instance(); }
  PopupRandomRewards& Offer() { return *Game().Popups()->PopupRandomRewards; }
  bool Flying() { return B().Icon->gameObject().activeInHierarchy(); }
  void Burst() { Do("click HUD/Ballnoon\n"); }
  // The offer on screen made to be `perk`.
  void Offering(int perk) {
    Offer().ClosePageNoSound();
    // The perk is drawn at random on each Show, so this draws again until the wanted one comes up,
    // at most 50 times. IsShow is checked first because CurrentIdx may still hold the perk of an
    // offer already closed.
    for (int i = 0; i < 50 && (!Offer().IsShow() || Offer().CurrentIdx != perk); ++i) Offer().Show();
    // A failed ASSERT leaves only this helper; the calling test carries on with whatever perk was
    // drawn last.
    ASSERT_EQ(Offer().CurrentIdx, perk);
  }
  int BoxesOfType(board::EBoxType type) {
    int n = 0;
    for (auto* s : Game().Board()->CatStandList)
      if (auto* b = board::CatObjectGroup::BoxOn(s); b && b->BoxType() == type) ++n;
    return n;
  }
  int EmptyStands() { return static_cast<int>(Game().Board()->EmptyStands().size()); }
};

// Thirty quiet seconds at level 4 show that time alone doesn't release the balloon. The drag then
// merges the two level 4 pets, the highest level becomes 5, and the balloon is up within a second
// without a restart.
TEST_F(Balloon, ItFliesFromTheMergeThatFirstReachesPetLevelFive) {
  Do("set Stage1StandState string " + TwoPets(4) + "\n");
  StartAt(4);
  Do("seconds 30\n");
  EXPECT_FALSE(Flying()) << "not at pet level 4";
  Do("drag 0 1\nseconds 1\n");
  ASSERT_EQ(PlayerPrefsManager::MaxLevel(), 5);
  EXPECT_TRUE(Flying());
  EXPECT_TRUE(B().canInteract);
  EXPECT_FLOAT_EQ(B().Icon->color.a, 1.0f) << "faded in";
}

TEST_F(Balloon, ItDriftsOnlyInTheUpperBandOfTheScreenAndWhollyOnIt) {
  StartAt(5);
  const auto& cam = Game().scene().mainCamera();
  // Stepping the scene one frame at a time lets every position be sampled; a script line of many
  // seconds would show only the last one. 7200 frames at 60 a second make two minutes of flight.
  platform::HeadlessRunner run(Game().scene(), 60);
  // Each minimum starts at the far side of the screen and each maximum at 0, so the first frame
  // replaces them with real positions.
  float lowest = cam.pixelHeight, highest = 0, left = cam.pixelWidth, right = 0;
  float edgeLeft = cam.pixelWidth, edgeRight = 0, edgeTop = 0;
  for (int frame = 0; frame < 60 * 120; ++frame) {
    run.Frames(1);
    auto p = B().Icon->transform().position();
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    // The band is checked on the balloon's position, but the screen edges need its rectangle: a
    // position inside the screen can still leave half the picture outside.
    auto r = platform::RectTransform::Of(&B().Icon->gameObject())->WorldRect();
    edgeLeft = std::min(edgeLeft, r.x);
    edgeRight = std::max(edgeRight, r.x + r.w);
    edgeTop = std::max(edgeTop, r.y + r.h);
  }
  EXPECT_GE(lowest, 0.6f * cam.pixelHeight);
  EXPECT_LE(highest, 0.8f * cam.pixelHeight);
  EXPECT_GE(edgeLeft, 0.0f) << "the picture crossed the left edge";
  EXPECT_LE(edgeRight, cam.pixelWidth) << "the picture crossed the right edge";
  EXPECT_LE(edgeTop, cam.pixelHeight);
  // Without this, a balloon hanging still in the middle would meet every limit above.
  EXPECT_GT(right - left, 0.5f * cam.pixelWidth) << "it travels across the screen";
}

TEST_F(Balloon, ADragThatStartsOnItMovesThePetBeneathAndATapStillBurstsIt) {
  Do("set Stage1StandState string " + TwoPets(3) + "\n");
  // Level 5 is already on record, so the balloon flies even though the pets are only level 3, and
  // their merge into level 4 sets no new record.
  StartAt(5);
  ASSERT_TRUE(Flying());
  auto& scene = Game().scene();
  const auto& cam = scene.mainCamera();
  auto& stands = Game().Board()->CatStandList;
  auto screenOf = [&](platform::Vector3 world) { return cam.WorldToScreenPoint(world).XY(); };
  // The balloon floats right over the pet on the first stand.
  const platform::Vector2 press =
      screenOf(board::CatObjectGroup::CatOn(stands[0])->transform().position() + platform::Vector3{0, 1.2f, 0});
  B().Icon->transform().SetPosition({press.x, press.y, 0});
  // The balloon must really be the topmost target at the press point. Otherwise the press would
  // land on the pet directly and the test would prove nothing about dragging through the balloon.
  ASSERT_EQ(platform::HitTest(scene, press), &B().Icon->gameObject());

  const platform::Vector2 drop = screenOf(stands[1]->CatSit->transform().position());
  scene.PointerDown(platform::HitTest(scene, press), press);
  // Four pixels must not count as a drag yet; the long move to the second stand does. The release
  // then has to go to the pet's drag and not to the balloon as a tap.
  scene.PointerDrag({press.x + 4, press.y});  // a finger's tremble is not yet a drag
  scene.PointerDrag(drop);
  scene.PointerUp(drop, platform::HitTest(scene, drop));
  Do("seconds 1\n");
  EXPECT_FALSE(Offer().IsShow()) << "the drag opened the gift";
  EXPECT_EQ(board::CatObjectGroup::CatOn(stands[0]), nullptr);
  ASSERT_NE(board::CatObjectGroup::CatOn(stands[1]), nullptr);
  EXPECT_EQ(board::CatObjectGroup::CatOn(stands[1])->Level(), 4) << "the two pets merged";

  // The balloon has drifted on during the second that passed, so its position is read again. Down
  // and up at one point, with no drag between them, is a tap.
  const platform::Vector2 at = B().Icon->transform().position().XY();
  scene.PointerDown(platform::HitTest(scene, at), at);
  scene.PointerUp(at, platform::HitTest(scene, at));
  EXPECT_TRUE(Offer().IsShow()) << "a tap bursts it";
}

TEST_F(Balloon, ABurstOpensTheOfferAndTheBalloonReturnsAfterItsInterval) {
  StartAt(5);
  ASSERT_TRUE(Flying());
  Burst();
  EXPECT_TRUE(Offer().IsShow());
  EXPECT_FALSE(B().canInteract);
  Do("seconds 0.25\n");
  EXPECT_FALSE(Flying()) << "hidden once it has burst";
  Offer().ClosePage();
  // Counted from the burst: 0.25 + 118.5 = 118.75 seconds, still hidden; another 1.5 makes 120.25,
  // just past the 120 second interval.
  Do("seconds 118.5\n");
  EXPECT_FALSE(Flying());
  Do("seconds 1.5\n");
  EXPECT_TRUE(Flying()) << "back 120 seconds of play after the burst";
  EXPECT_TRUE(B().canInteract);
}

TEST_F(Balloon, TheIntervalComesFromTheRemoteSettingAndARestartEndsTheWait) {
  // Installed before the start, so that the balloon already has the 30 seconds when it begins. The
  // checks at 29.5 and 30.5 seconds then close in on that value from both sides.
  platform::RemoteSettings::Install(
      std::make_shared<platform::MemoryRemoteConfig>(nlohmann::json{{"BallnoonIntervalTime", 30}}));
  StartAt(5);
  EXPECT_EQ(B().IntervalTime, 30);
  Burst();
  Offer().ClosePage();
  Do("seconds 29.5\n");
  EXPECT_FALSE(Flying());
  Do("seconds 1\n");
  EXPECT_TRUE(Flying());

  Burst();
  Offer().ClosePage();
  // Only about two of the 30 seconds have gone by when the balloon is seen again, so it is the new
  // launch that brought it back and not the end of the wait.
  Do("seconds 1\nquit\nstart\nseconds 1\n");
  EXPECT_TRUE(Flying()) << "the wait is not kept across a restart";
}

TEST_F(Balloon, WithNoOfferToMakeItDoesNotFly) {
  // Starting at level 4 keeps the balloon down while the perk list is emptied. Once the level is
  // raised to 5, the empty list is the only thing left to hold it back when CheckForStart runs.
  StartAt(4);
  Offer().PerkSprites.clear();
  PlayerPrefsManager::SetMaxLevel(5);
  B().CheckForStart();
  Do("seconds 5\n");
  EXPECT_FALSE(Flying());
  Offer().Show();
  EXPECT_FALSE(Offer().IsShow()) << "an empty offer never opens";
}

TEST_F(Balloon, TheOfferShowsOnePerkOfTheList) {
  StartAt(5);
  bool seen[2] = {false, false};
  for (int i = 0; i < 40; ++i) {
    Offer().Show();
    // The range is asserted before CurrentIdx is used as an index: an offer with no perk chosen
    // must stop the test here, not read outside the lists.
    ASSERT_GE(Offer().CurrentIdx, 0);
    ASSERT_LT(Offer().CurrentIdx, 2);
    seen[Offer().CurrentIdx] = true;
    // Icon, title and diamond price must all come from the same index, or the player would be
    // shown one perk and charged for another.
    EXPECT_EQ(Offer().PerkIcon->sprite, Offer().PerkSprites[static_cast<std::size_t>(Offer().CurrentIdx)]);
    EXPECT_EQ(Offer().PerkTitle->text, Offer().PerkTitles[static_cast<std::size_t>(Offer().CurrentIdx)]);
    EXPECT_EQ(Offer().BtnCostDiamonds->DiamondCost,
              Offer().PerkDiamondsCost[static_cast<std::size_t>(Offer().CurrentIdx)]);
  }
  EXPECT_TRUE(seen[0] && seen[1]) << "both perks come up";
  Offering(kSpeedPerk);
  EXPECT_EQ(Offer().PerkTitle->text, "Speed Up");
  EXPECT_EQ(Offer().BtnCostDiamonds->DiamondCostText->text, "5");
}

// Every outcome of the advert, and two asks in one frame, are in AdvertRewardsTest; here what
// the watched advert brings beyond the perk's time: the factor, the event and the offer closing.
TEST_F(Balloon, AnAdvertWatchedToTheEndGivesThePerkOnceItHasPlayed) {
  StartAt(5);
  Do("seconds 2\n");  // the networks load their first adverts
  Offering(kSpeedPerk);
  Do("ads outcome finished\nclick Popups/PopupRandomRewards/Main/ButtonAds\n");
  // The click only asks for the advert. The reward is given in its answer, so the timer must still
  // be at 0 here.
  EXPECT_EQ(PerksManager::SpeedUpTimer4X().TimeLeftSeconds(), 0) << "nothing before the advert has played";
  Do("seconds 8\n");
  // Any of the networks may have played the advert, so the completed counts are added up over all
  // of them instead of being read from one.
  const auto networks = Dump()["ads"]["networks"];
  int completed = 0;
  for (auto& network : networks) completed += network["completed"].get<int>();
  EXPECT_EQ(completed, 1) << "an advert played to its end";
  EXPECT_EQ(PerksManager::SpeedUpMultiplyTimesAdd(), 4.0f);
  EXPECT_EQ(PlayerPrefsManager::SpeedUpX4Times(), 1) << "given once";
  EXPECT_FALSE(Offer().IsShow());
  bool sent = false;
  // The whole list of recent hits is searched, since playing the advert and closing the offer may
  // send events of their own around this one.
  for (auto& hit : services::OrvAnalytics::Recent())
    if (hit.category == "Perks" && hit.action == "Ads.SpeedUp4X" && hit.label == "Value" && hit.value == 5) sent = true;
  EXPECT_TRUE(sent);
  EXPECT_EQ(PerksManager::SpeedUpRatio(), 4.0f);
}

TEST_F(Balloon, DiamondsBuyThePerkWhenThereAreEnough) {
  StartAt(5);
  // The golden gift costs 10 diamonds. With 3 the purchase is refused whole: nothing is taken and
  // no box is placed. With 25 it goes through, leaving 15 and two golden boxes.
  Game().Wallet()->SetDiamond(3);
  Offering(kGoldenPerk);
  Do("click Popups/PopupRandomRewards/Main/ButtonDiamonds\n");
  EXPECT_EQ(PlayerPrefsManager::Diamond(), 3);
  EXPECT_EQ(BoxesOfType(board::EBoxType::GoldenGift), 0);
  EXPECT_TRUE(Game().Popups()->HasOtherPageShow()) << "the diamond shop instead";

  // The page opened by the refused purchase has to go first, so that the second attempt starts
  // from the offer alone.
  Game().Popups()->CloseAllPage();
  Game().Wallet()->SetDiamond(25);
  Offering(kGoldenPerk);
  Do("click Popups/PopupRandomRewards/Main/ButtonDiamonds\n");
  EXPECT_EQ(PlayerPrefsManager::Diamond(), 15);
  EXPECT_EQ(BoxesOfType(board::EBoxType::GoldenGift), 2);
  EXPECT_FALSE(Offer().IsShow());
  // Buying with diamonds must report last of all: this takes the newest hit, so another event sent
  // after the purchase would fail the check.
  auto& hit = services::OrvAnalytics::Recent().back();
  EXPECT_EQ(hit.action, "Diamonds.GoldenGift");
  EXPECT_EQ(hit.value, 100);
}

TEST_F(Balloon, GoldenGiftsThatFindNoStandWaitForTheSpawner) {
  StartAt(5);
  // The number of stands is read from the running board, because the saved lists built below must
  // fill exactly that many.
  const int stands = static_cast<int>(Game().Board()->CatStandList.size());
  ASSERT_EQ(EmptyStands(), stands);
  struct Case {
    // Gifts go to free stands first and the rest are saved: one free stand and two gifts place 1
    // and keep 1, three free stands place both, and a full board keeps both.
    int empty, gifts, placed, kept;
  } cases[] = {{1, 2, 1, 1}, {3, 2, 2, 0}, {0, 2, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.empty);
    std::string list = "{\"StandStateList\":[";
    // Pets take the first stands and the free ones come last, so with `empty` at 3 only the final
    // three entries are kEmpty.
    for (int i = 0; i < stands; ++i) list += std::string(i ? "," : "") + (i < stands - c.empty ? kPet : kEmpty);
    list += "]}";
    // The kept count is saved state and outlives the restart, so it is set back to 0; otherwise
    // the gift kept by the first case would be counted again in the next.
    Do("set GoldenGiftCount int 0\nset Stage1StandState string " + list + "\nstart\nseconds 1\n");
    ASSERT_EQ(EmptyStands(), c.empty);
    PopupRandomRewards::RewardGoldenGift(c.gifts);
    EXPECT_EQ(BoxesOfType(board::EBoxType::GoldenGift), c.placed);
    EXPECT_EQ(PlayerPrefsManager::GoldenGiftCount(), c.kept);
  }
}

TEST_F(Balloon, KeptGoldenGiftsDropAsGoldenBoxesOnceStandsFreeUp) {
  Do("set Stage1SpawnTime int 2\n");
  StartAt(5);
  const int stands = static_cast<int>(Game().Board()->CatStandList.size());
  std::string full = "{\"StandStateList\":[";
  for (int i = 0; i < stands; ++i) full += std::string(i ? "," : "") + kPet;
  full += "]}";
  // The first start was needed only to learn how many stands there are. This one loads the full
  // board of level 1 pets, which leaves the gifts nowhere to go.
  Do("set Stage1StandState string " + full + "\nstart\nseconds 1\n");
  ASSERT_EQ(EmptyStands(), 0);
  Offering(kGoldenPerk);
  // The reward is called directly, so neither an advert nor diamonds play a part and only the
  // handling of a full board is tested.
  Offer().OnReward_GoldenGiftBox();
  EXPECT_EQ(PlayerPrefsManager::GoldenGiftCount(), 2);
  auto* tips = Game().Popups()->PopupCommonTips;
  EXPECT_TRUE(tips->IsShow()) << "paid for, and nothing on the board: the player is told why";
  EXPECT_EQ(tips->Detail, "They drop as soon as a stand is free.");
  Game().Popups()->CloseAllPage();
  // Ten seconds is well over the three that each gift gets below, so a spawner that ignored the
  // full board would have shown itself by now.
  Do("seconds 10\n");
  EXPECT_EQ(PlayerPrefsManager::GoldenGiftCount(), 2) << "nothing drops on a full board";

  // Each drag merges two pets and frees one stand, and the pause after it lets one kept gift drop
  // there. Two merges therefore bring the saved count from 2 to 0.
  Do("drag 0 1\nseconds 3\ndrag 2 3\nseconds 3\n");
  EXPECT_EQ(BoxesOfType(board::EBoxType::GoldenGift), 2);
  EXPECT_EQ(PlayerPrefsManager::GoldenGiftCount(), 0);
  // A third merge frees another stand with no gifts left to drop. No empty stand afterwards means
  // something did land there, and the golden count staying at 2 means it was an ordinary drop.
  Do("drag 4 5\nseconds 3\n");
  EXPECT_EQ(BoxesOfType(board::EBoxType::GoldenGift), 2) << "then the spawner's own boxes again";
  EXPECT_EQ(EmptyStands(), 0);

  // The slot box decides what a golden gift holds; keeping its first pet opens the box.
  auto& list = Game().Board()->CatStandList;
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto* box = board::CatObjectGroup::BoxOn(list[i]);
    if (!box || box->BoxType() != board::EBoxType::GoldenGift) continue;
    SCOPED_TRACE(i);
    // The slot popup or another page may still be up from the previous box, and the next tap has
    // to reach the board.
    Game().Popups()->CloseAllPage();
    Do("tap-box " + std::to_string(i) + "\nseconds 1\n");
    auto& slot = *Game().Popups()->PopupSlotBoxScript;
    ASSERT_TRUE(slot.Choosing());
    EXPECT_EQ(slot.BoxType, board::EBoxType::GoldenGift);
    // Copied before the click, because `slot` refers to the live popup and keeping the pet ends
    // the choice. The pet left on stand `i` must have exactly this level.
    const int level = slot.Level;
    Do("click Popups/PopupSlotBox/Main/ButtonKeep\n");
    EXPECT_EQ(Dump()["board"][i]["content"], "pet");
    EXPECT_EQ(Dump()["board"][i]["level"], level);
  }
  EXPECT_EQ(BoxesOfType(board::EBoxType::GoldenGift), 0);
}

}  // namespace
