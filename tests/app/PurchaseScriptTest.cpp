#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/StoreSetup.h"
#include "monetization/PurchaserManager.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/sim/SimPurchaseStore.h"
#include "support/DurableStore.h"
#include "support/ScriptFixture.h"
#include "ui/PopupManager.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBuyBoxLevel = "click Popups/PopupUpgradeBox/Main/OfferLevel/ButtonBuy1\n";
constexpr const char* kBuySpeed = "click Popups/PopupUpgradeBox/Main/OfferSpeed/ButtonBuy2\n";
constexpr const char* kOpenDiamondShop =
    "click HUD/BottomRightGroup/ButtonDoubleMoney\nclick "
    "Popups/PopupUpgradeBoosts/Main/RowDoubleMoney/ButtonDiamonds\n";

using testsupport::Stands;

// The real scene with the simulated store, its receipts in a folder of the test's own.
class Purchases : public testsupport::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    dir = fs::temp_directory_path() / ("tindlers-iap-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    store = app::InstallStore(dir.string());
    Do("clock 2026-01-01T00:00:00Z\n");
  }
  void TearDown() override { fs::remove_all(dir); }

  // A start after the tutorial, with the given saved values ("set ..." lines).
  void Start(const std::string& saved = "") { Do("set IsFinishTutorial int 1\n" + saved + "start\nseconds 0.5\n"); }
  int Int(const std::string& key, int def) { return platform::Services::Store().GetInt(key, def); }
  // A new player on a store that has sold nothing yet.
  void FreshStore() {
    if (driver.Game()) Do("quit\n");  // the scene goes before its store is replaced
    fs::remove_all(dir);
    fs::create_directories(dir);
    store = app::InstallStore(dir.string());
    platform::Services::Store().DeleteAll();
  }
  nlohmann::json Board() { return Dump()["board"]; }

  fs::path dir;
  platform::SimPurchaseStore* store = nullptr;
};

}  // namespace

TEST_F(Purchases, APackIsGrantedOnceWhenTheStoreDeliversItAgainAfterARestart) {
  Start("set Stage1Diamond int 5\n");
  // The game grants the pack, then the app is killed before the store hears "Complete".
  Do("store finish off\n" + std::string(kOpenDiamondShop) +
     "click Popups/PopupDiamondShop/Main/Pack180/ButtonBuy\n"
     "seconds 0.5\n");
  EXPECT_EQ(Int("Stage1Diamond", 0), 185);
  EXPECT_EQ(platform::Services::Store().GetInt("IsNoInterstitialAds", 0), 1);
  Do("store finish on\nstart\nseconds 1\n");
  EXPECT_EQ(Int("Stage1Diamond", 0), 185) << "delivered again, granted once";
  ASSERT_EQ(store->Transactions().size(), 1u);
  EXPECT_TRUE(store->Transactions()[0].finished);
}

TEST_F(Purchases, APackPaidButNotDeliveredBeforeTheRestartIsGrantedOnceAtTheNextStart) {
  Start("set Stage1Diamond int 0\n");
  Do("store outcome pending\n" + std::string(kOpenDiamondShop) +
     "click Popups/PopupDiamondShop/Main/Pack30/ButtonBuy\nseconds 0.5\n");
  EXPECT_EQ(Int("Stage1Diamond", 0), 0);
  Do("store outcome ok\nstart\nseconds 1\nstart\nseconds 1\n");
  EXPECT_EQ(Int("Stage1Diamond", 0), 30);
}

TEST_F(Purchases, ARestartWhileTheSheetIsOpenBuysNothing) {
  Start("set Stage1Diamond int 0\n");
  Do("store outcome ask\n" + std::string(kOpenDiamondShop) +
     "click Popups/PopupDiamondShop/Main/Pack30/ButtonBuy\nseconds 0.5\n");
  EXPECT_TRUE(Dump()["ui"]["StoreSheet/Main"]["active"]);
  Do("start\nseconds 1\n");
  EXPECT_FALSE(Dump()["ui"]["StoreSheet/Main"]["active"]);
  EXPECT_EQ(Int("Stage1Diamond", 0), 0);
  EXPECT_TRUE(store->Transactions().empty());
}

TEST_F(Purchases, ABoxUpgradeComesBackFromTheReceiptsAfterTheSaveIsDeleted) {
  Start();
  Do("click HUD/ButtonUpgrade\n" + std::string(kBuyBoxLevel) + "seconds 0.5\n" + kBuySpeed + "seconds 0.5\n");
  EXPECT_EQ(Int("Stage1MinLevel", 1), 2);
  EXPECT_EQ(Int("Stage1SpawnTime", 10), 5);
  platform::Services::Store().DeleteAll();
  Start();
  EXPECT_EQ(Int("Stage1MinLevel", 1), 2);
  EXPECT_EQ(Int("Stage1SpawnTime", 10), 5);
  EXPECT_GE(Int("Stage1MaxLevel", 1), 2);
}

TEST_F(Purchases, TheReceiptsDecideTheUpgradesOnlyWhenTheStoreKnows) {
  struct Case {
    const char* name;
    const char* init;
    bool damaged;
    int expectMinLevel, expectSpawnTime;
  };
  // The save says MinLevel 5 and SpawnTime 3, the receipts hold nothing.
  const Case cases[] = {
      {"a store that answers: nothing owned", "ok", false, 1, 10},
      {"a store that never answers", "silent", false, 5, 3},
      {"a store that failed to start", "failed", false, 5, 3},
      {"a store whose receipts were damaged", "ok", true, 5, 3},
  };
  for (const auto& c : cases) {
    if (driver.Game()) Do("quit\n");  // the scene goes before its store is replaced
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (c.damaged) std::ofstream(dir / "receipts.json") << "{ not json";
    store = app::InstallStore(dir.string());
    Start(std::string("store init ") + c.init + "\nset Stage1MinLevel int 5\nset Stage1SpawnTime int 3\n");
    Do("seconds 2\n");
    EXPECT_EQ(Int("Stage1MinLevel", 1), c.expectMinLevel) << c.name;
    EXPECT_EQ(Int("Stage1SpawnTime", 10), c.expectSpawnTime) << c.name;
  }
}

TEST_F(Purchases, TheHighestBoxAndTheFastestSpeedOwnedWin) {
  // Bought in an earlier life of the store: box 2, box 5 and speed 2.
  for (const char* id : {"com.Orrindale.ccbox2", "com.Orrindale.ccbox5", "com.Orrindale.ccspeed2"}) {
    store->settings().outcome = platform::SimPurchaseStore::Outcome::Ok;
    Start();
    Do("store outcome ok\n");
    monetization::PurchaserManager::Instance()->BuyProductID(id);
    Do("seconds 0.5\n");
  }
  platform::Services::Store().DeleteAll();
  Start("set Stage1MaxLevel int 3\n");
  EXPECT_EQ(Int("Stage1MinLevel", 1), 6);
  EXPECT_EQ(Int("Stage1MaxLevel", 1), 6);
  EXPECT_EQ(Int("Stage1SpawnTime", 10), 3);
}

TEST_F(Purchases, BuyingTheLastBoxLevelRaisesEveryPetAndBoxBelowItAndSoldOutTheOffer) {
  // Box 8 was bought long ago: new pets are level 9; the board still holds older, lower ones.
  Start();
  monetization::PurchaserManager::Instance()->BuyProductID("com.Orrindale.ccbox8");
  Do("seconds 0.5\nquit\n");
  Start("set Stage1MinLevel int 9\nset Stage1MaxLevel int 12\nset Stage1StandState string " +
        Stands({{2, 3}, {2, 9}, {2, 12}, {1, 9}, {1, 2}, {0, 0}}) + "\n");
  ASSERT_EQ(Board()[0]["level"], 3);
  Do("click HUD/ButtonUpgrade\n" + std::string(kBuyBoxLevel) + "seconds 0.5\n");
  EXPECT_EQ(Int("Stage1MinLevel", 1), 10);
  auto b = Board();
  EXPECT_EQ(b[0]["level"], 10);
  EXPECT_EQ(b[1]["level"], 10);
  EXPECT_EQ(b[2]["level"], 12);
  EXPECT_EQ(b[3]["level"], 10);
  EXPECT_EQ(b[4]["level"], 10);
  auto ui = Dump()["ui"];
  EXPECT_EQ(ui["Popups/PopupUpgradeBox/Main/OfferLevel/ButtonBuy1/TextPrice1"]["text"], "");
  EXPECT_EQ(ui["Popups/PopupUpgradeBox/Main/OfferLevel/TextFrom1"]["text"], "");
  // Kept on the board for the next run.
  Do("start\nseconds 0.5\n");
  EXPECT_EQ(Board()[0]["level"], 10);
}

// Every answer of the store, for each kind of product: what was paid for is granted once (now,
// or at the next start when the app did not see it delivered); anything else changes nothing,
// closes the wait and leaves the offer on screen. The player's own cancel closes the sheet
// quietly; a store's refusal is told, with its reason.
TEST_F(Purchases, EveryStoreAnswerForEveryKindOfProduct) {
  struct Kind {
    const char* name;
    std::string buy;
    const char* key;
    int saved, worth;
    const char* offer;  // the popup the purchase was made from
  };
  const Kind kinds[] = {
      {"diamond pack", std::string(kOpenDiamondShop) + "click Popups/PopupDiamondShop/Main/Pack30/ButtonBuy\n",
       "Stage1Diamond", 0, 30, "Popups/PopupDiamondShop"},
      {"box level", std::string("click HUD/ButtonUpgrade\n") + kBuyBoxLevel, "Stage1MinLevel", 1, 1,
       "Popups/PopupUpgradeBox"},
      {"spawn speed", std::string("click HUD/ButtonUpgrade\n") + kBuySpeed, "Stage1SpawnTime", 10, -5,
       "Popups/PopupUpgradeBox"},
  };
  struct Answer {
    const char* outcome;
    const char* sheet;  // the player's answer on the store's sheet, when it asks
    bool paidNow, paidAtTheNextStart;
    const char* refused;  // nothing bought: the store's reason ("" when the player cancelled)
  };
  const Answer answers[] = {
      {"ok", "", true, true, nullptr},
      {"ask", "Buy", true, true, nullptr},
      {"pending", "", false, true, nullptr},
      {"cancel", "", false, false, ""},
      {"ask", "Cancel", false, false, ""},
      {"declined", "", false, false, "PaymentDeclined"},
      {"unavailable", "", false, false, "PurchasingUnavailable"},
  };
  for (const auto& k : kinds)
    for (const auto& a : answers) {
      SCOPED_TRACE(std::string(k.name) + ", " + a.outcome + " " + a.sheet);
      FreshStore();
      Start("set Stage1Diamond int 0\n");
      Do(std::string("store outcome ") + a.outcome + "\n" + k.buy + "seconds 0.5\n");
      if (*a.sheet) {
        ASSERT_TRUE(Dump()["ui"]["StoreSheet/Main"]["active"]);
        EXPECT_EQ(Int(k.key, k.saved), k.saved) << "nothing before the player answers";
        Do(std::string("click StoreSheet/Main/Sheet/Button") + a.sheet + "\nseconds 0.5\n");
      }
      EXPECT_EQ(Int(k.key, k.saved), k.saved + (a.paidNow ? k.worth : 0));
      EXPECT_EQ(Int("IsNoInterstitialAds", 0), a.paidNow ? 1 : 0);
      EXPECT_EQ(store->Transactions().size(), a.refused ? 0u : 1u);
      auto ui = Dump()["ui"];
      if (a.outcome != std::string("pending")) {
        EXPECT_FALSE(ui["Popups/PopupLoading/Main"]["active"]);
      }
      if (a.refused) {
        EXPECT_TRUE(ui[k.offer]["shown"].get<bool>()) << "back to the offer";
        EXPECT_EQ(ui["Popups/PopupCommonTips"]["shown"].get<bool>(), *a.refused != '\0');
        if (*a.refused) {
          EXPECT_NE(ui["Popups/PopupCommonTips/Main/TextDetail"]["text"].get<std::string>().find(a.refused),
                    std::string::npos)
              << ui["Popups/PopupCommonTips/Main/TextDetail"]["text"];
        }
      }
      Do("store outcome ok\nstart\nseconds 1\n");
      EXPECT_EQ(Int(k.key, k.saved), k.saved + (a.paidAtTheNextStart ? k.worth : 0)) << "after the next start";
      Do("quit\n");
    }
}

TEST_F(Purchases, AStoreThatNeverStartedSaysSoAtOnce) {
  Start();
  Do("store init silent\nstart\nseconds 1\nclick HUD/ButtonUpgrade\n");
  EXPECT_EQ(Dump()["ui"]["Popups/PopupUpgradeBox/Main/OfferLevel/ButtonBuy1/TextPrice1"]["text"], "Buy");
  Do(kBuyBoxLevel);
  EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Log, "BuyProductID FAIL. Not initialized."));
  EXPECT_EQ(Int("Stage1MinLevel", 1), 1);
}

TEST_F(Purchases, AfterTheSaveIsDeletedTheTutorialKeepsItsPetsAndTheUpgradeComesAtItsEnd) {
  Start();
  Do("click HUD/ButtonUpgrade\n" + std::string(kBuyBoxLevel) + "seconds 0.5\n");
  ASSERT_EQ(Int("Stage1MinLevel", 1), 2);
  platform::Services::Store().DeleteAll();
  // A new player on a phone that owns the upgrade: the store restores it during the lesson.
  Do("start\nseconds 1\nclick Popups/PopupTutorial/Main/ButtonNext\nseconds 1\n"
     "click Popups/PopupTutorial/Main/ImageClickStep2\nseconds 1\nclick Popups/PopupTutorial/Main/ImageClickStep3\n"
     "seconds 1\n");
  EXPECT_EQ(Int("Stage1MinLevel", 1), 1);
  EXPECT_EQ(Board()[4]["level"], 1);
  EXPECT_EQ(Board()[5]["level"], 1);
  Do("drag 4 5\nseconds 1\nclick Popups/PopupNewCat/Main/ButtonClose\nseconds 1\n"
     "click Popups/PopupTutorial/Main/ImageClickStep5\nseconds 1\n");
  EXPECT_EQ(Int("Stage1MinLevel", 1), 2);
  EXPECT_EQ(Board()[5]["level"], 2);
}

TEST_F(Purchases, RestoringSaysWhatCameBackOnceTheStoreHasAnswered) {
  const std::string restore = "click HUD/ButtonOptions\nclick Popups/PopupOption/Main/ButtonRestorePurchase\n";
  auto tips = [&] {
    auto ui = Dump()["ui"];
    return ui["Popups/PopupCommonTips"]["shown"].get<bool>()
               ? ui["Popups/PopupCommonTips/Main/TextDetail"]["text"].get<std::string>()
               : std::string("(no notice)");
  };
  Start();
  Do(restore);
  EXPECT_EQ(tips(), "(no notice)") << "the store answers a frame later";
  Do("seconds 0.5\n");
  EXPECT_EQ(tips(), "There was nothing to restore.");
  Do("click Popups/PopupCommonTips/Main/ButtonOK\nclick Popups/PopupOption/Main/ButtonClose\n"
     "click HUD/ButtonUpgrade\n" +
     std::string(kBuyBoxLevel) + "seconds 0.5\n" + kBuySpeed + "seconds 0.5\n" +
     "click Popups/PopupUpgradeBox/Main/ButtonClose\n" + std::string(kOpenDiamondShop) +
     "click Popups/PopupDiamondShop/Main/Pack30/ButtonBuy\nseconds 0.5\n");
  const int diamonds = Int("Stage1Diamond", 0);
  // Upgrades come back by name and are granted once; a spent pack of diamonds does not come back.
  Do("start\nseconds 1\n" + restore + "seconds 0.5\n");
  EXPECT_EQ(tips(), "Restored: Box Upgrade 1, Box Speed 1.");
  EXPECT_EQ(Int("Stage1MinLevel", 1), 2);
  EXPECT_EQ(Int("Stage1Diamond", 0), diamonds);

  // The store reached, and answering the restore with failure: nothing is lost, and the player
  // is told it did not work.
  Do("click Popups/PopupCommonTips/Main/ButtonOK\nclick Popups/PopupOption/Main/ButtonClose\n"
     "store restore-answer failed\n" +
     restore + "seconds 0.5\n");
  EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Log, "RestorePurchases continuing: False"));
  EXPECT_EQ(tips(), "The store is not available right now. Please try again later.");
  EXPECT_EQ(Int("Stage1MinLevel", 1), 2);
  EXPECT_EQ(Int("Stage1SpawnTime", 10), 5);
  EXPECT_EQ(Int("Stage1Diamond", 0), diamonds);

  Do("store restore-answer ok\nstore init failed\nstart\nseconds 1\n" + restore + "seconds 0.5\n");
  EXPECT_EQ(tips(), "The store is not available right now. Please try again later.");
}

// The store's receipts are a file the player can put back or edit: an older copy, or its
// sequence set to 0, must never make the store hand out an id the save has already granted,
// which would take the payment for the next pack and deliver nothing ("granted before").
TEST_F(Purchases, AnOlderReceiptsFileOrASequenceSetBackNeverCostsAPack) {
  auto buy = [&] {
    ui::PopupManager::Instance()->ShowPopupDiamondShop();
    // (The button rests a few seconds after each purchase.)
    Do("click Popups/PopupDiamondShop/Main/Pack30/ButtonBuy\nseconds 4\n");
  };
  Start("set Stage1Diamond int 0\n");
  buy();
  ASSERT_EQ(Int("Stage1Diamond", 0), 30);
  const fs::path receipts = dir / "receipts.json";
  fs::copy_file(receipts, dir / "older.json");
  buy();
  ASSERT_EQ(Int("Stage1Diamond", 0), 60);

  struct Case {
    const char* what;
    std::function<void()> tamper;
  };
  const Case cases[] = {
      {"an older copy put back",
       [&] { fs::copy_file(dir / "older.json", receipts, fs::copy_options::overwrite_existing); }},
      {"the sequence set to 0",
       [&] {
         std::ifstream in(receipts);
         auto j = nlohmann::json::parse(in);
         in.close();
         j["sequence"] = 0;
         std::ofstream(receipts) << j.dump();
       }},
  };
  int expected = 60;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Do("quit\n");
    c.tamper();
    store = app::InstallStore(dir.string());  // the store of the next run, on that file
    Do("start\nseconds 1\n");
    buy();
    expected += 30;
    EXPECT_EQ(Int("Stage1Diamond", 0), expected) << "the pack was paid and not delivered";
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Log, "was granted before"), 0);
  }
}

// The store forgets a purchase once it hears "complete": by then the grant must be on the disk
// itself, not waiting in a journal a power cut would lose.
TEST_F(Purchases, TheStoreHearsCompleteOnlyOnceTheGrantIsDurable) {
  auto save = std::make_shared<support::DurableStore>();
  platform::Services::SetStore(save);
  Start("set Stage1Diamond int 0\n");
  Do(std::string(kOpenDiamondShop) + "click Popups/PopupDiamondShop/Main/Pack30/ButtonBuy\nseconds 0.5\n");
  ASSERT_EQ(store->Transactions().size(), 1u);
  ASSERT_TRUE(store->Transactions()[0].finished);
  ASSERT_GE(save->durableCalls, 1) << "nothing was made durable before the store heard of it";
  EXPECT_EQ(save->durable.at("Stage1Diamond"), platform::StoreValue{30});
  ASSERT_TRUE(save->durable.count("GrantedPurchases"));
  EXPECT_NE(std::get<std::string>(save->durable.at("GrantedPurchases")).find(store->Transactions()[0].id),
            std::string::npos);
}
