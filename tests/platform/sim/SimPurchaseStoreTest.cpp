/*
 * Plays whole runs of the app against the simulated purchase store: a listener records what the
 * store reports, and the tests call Poll to let the answers come through. Each test opens a store
 * on a receipts file in its own folder, starts a purchase, polls a few times and checks what
 * reached the listener. The receipts file is what carries purchases from one store to the next, so
 * a second store on the same path stands for the next start of the app.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/sim/SimPurchaseStore.h"

using platform::Ownership;
using platform::ProductType;
using platform::PurchaseFailureReason;
using platform::PurchaseProcessingResult;
using platform::SimPurchaseStore;
namespace fs = std::filesystem;

namespace {

// box1 stays owned once bought, while gems are used up on delivery, which is why a restore brings
// back box1 and not gems.
const std::vector<platform::ProductDefinition> kCatalogue{
    {"box1", ProductType::NonConsumable, "box1", "box1"},
    {"gems", ProductType::Consumable, "gems", "gems"},
};

// Records what the store says, and answers deliveries as told.
struct Listener : platform::IStoreListener {
  // 1 after one successful start, 0 while the store has said nothing, -1 after a failed one; 2
  // would show a start reported twice.
  int initialized = 0;
  // Product id, "@" and transaction id joined, so a repeat of one transaction can be told from a
  // second purchase of the same product.
  std::vector<std::string> delivered;
  std::vector<PurchaseFailureReason> failed;
  // Complete acknowledges a delivery; Pending leaves it open, and the store delivers it again at
  // the next start.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
  void OnInitialized() override { ++initialized; }
  void OnInitializeFailed(platform::InitializationFailureReason) override { initialized = -1; }
  PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& p) override {
    delivered.push_back(p.id + "@" + p.transactionID);
    return answer;
  }
  void OnPurchaseFailed(const platform::StoreProduct&, PurchaseFailureReason r) override { failed.push_back(r); }
};

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Services::Clock().SetFixed(platform::DateTime(2026, 3, 1, 12, 0, 0));
    // The process id and the test's name keep the folders of tests running side by side apart.
    dir = fs::temp_directory_path() / ("tindlers-store-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process with the same id may have left a folder behind, and old receipts would change what
    // the store delivers.
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "receipts.json").string();
  }
  void TearDown() override { fs::remove_all(dir); }

  // A store as a fresh app process finds it: read from the file, asked to start, answered.
  std::unique_ptr<SimPurchaseStore> Open(Listener& l, SimPurchaseStore::Outcome outcome = SimPurchaseStore::Outcome::Ok) {
    // The store goes on calling the listener from later polls, so a test declares its listener
    // first and the store after it; the store is then destroyed first.
    auto s = std::make_unique<SimPurchaseStore>(path);
    s->settings().outcome = outcome;
    s->Initialize(&l, kCatalogue);
    // The answer to Initialize comes with this poll, so initialized is already 1 when Open
    // returns.
    s->Poll();
    return s;
  }
  // Three rounds are enough for the answers these tests wait for; tests that expect nothing to
  // happen ask for 10 or 20.
  static void Polls(SimPurchaseStore& s, int n = 3) {
    for (int i = 0; i < n; ++i) s.Poll();
  }

  fs::path dir;
  std::string path;
};

}  // namespace

TEST_F(StoreFixture, EachOutcomeOfAConfirmedPurchaseReachesTheListenerOnALaterPoll) {
  struct Case {
    SimPurchaseStore::Outcome outcome;
    bool delivered;
    // Empty for Ok and for Pending alike: a pending purchase is neither delivered nor failed in
    // this run.
    std::vector<PurchaseFailureReason> failed;
  };
  const Case cases[] = {
      {SimPurchaseStore::Outcome::Ok, true, {}},
      {SimPurchaseStore::Outcome::Cancel, false, {PurchaseFailureReason::UserCancelled}},
      {SimPurchaseStore::Outcome::Declined, false, {PurchaseFailureReason::PaymentDeclined}},
      {SimPurchaseStore::Outcome::Unavailable, false, {PurchaseFailureReason::PurchasingUnavailable}},
      {SimPurchaseStore::Outcome::Pending, false, {}},
  };
  for (const auto& c : cases) {
    // The cases share one path, so the receipts of the case before have to go for this one to
    // start with no history.
    fs::remove(path);
    Listener l;
    auto store = Open(l, c.outcome);
    ASSERT_EQ(l.initialized, 1);
    store->InitiatePurchase("gems");
    EXPECT_TRUE(l.delivered.empty() && l.failed.empty()) << "nothing is answered inside the call";
    Polls(*store);
    EXPECT_EQ(l.delivered.size(), c.delivered ? 1u : 0u) << SimPurchaseStore::OutcomeName(c.outcome);
    EXPECT_EQ(l.failed, c.failed) << SimPurchaseStore::OutcomeName(c.outcome);
    // These outcomes are settled without asking the player, so no sheet may be left open.
    EXPECT_EQ(store->PendingConfirmation(), nullptr);
  }
}

TEST_F(StoreFixture, TheSheetWaitsForThePlayerWhenAsked) {
  Listener l;
  auto store = Open(l, SimPurchaseStore::Outcome::Ask);
  store->InitiatePurchase("box1");
  // More rounds than an answer needs, to show that the sheet does not close by itself.
  Polls(*store, 10);
  ASSERT_NE(store->PendingConfirmation(), nullptr);
  EXPECT_EQ(store->PendingConfirmation()->productId, "box1");
  store->InitiatePurchase("gems");  // a second purchase while the sheet is open
  Polls(*store);
  // Only the gems purchase fails; the sheet for box1 stays open and can still be answered.
  EXPECT_EQ(l.failed, std::vector<PurchaseFailureReason>{PurchaseFailureReason::ExistingPurchasePending});
  EXPECT_TRUE(store->Answer(true));
  // A sheet takes one answer, so the second call finds nothing to answer and returns false.
  EXPECT_FALSE(store->Answer(true));
  Polls(*store);
  ASSERT_EQ(l.delivered.size(), 1u);
  EXPECT_EQ(store->OwnershipOf("box1"), Ownership::Owned);
  EXPECT_EQ(store->OwnershipOf("gems"), Ownership::NotOwned);
}

TEST_F(StoreFixture, APurchaseNotAcknowledgedComesAgainAtTheNextStartAndOnlyUntilItIs) {
  // Outlives the first store, so the next run can be held to the very same transaction id.
  std::string firstDelivery;
  {
    Listener l;
    l.answer = PurchaseProcessingResult::Pending;  // the app stopped before it could say Complete
    auto store = Open(l);
    store->InitiatePurchase("gems");
    Polls(*store);
    ASSERT_EQ(l.delivered.size(), 1u);
    firstDelivery = l.delivered[0];
  }
  {
    // This listener answers Complete, which settles the transaction; the third run below must then
    // deliver nothing.
    Listener l;
    auto store = Open(l);
    Polls(*store);
    EXPECT_EQ(l.delivered, std::vector<std::string>{firstDelivery}) << "the same transaction, again";
  }
  Listener l;
  auto store = Open(l);
  Polls(*store);
  EXPECT_TRUE(l.delivered.empty());
}

TEST_F(StoreFixture, APendingPurchaseIsPaidNowAndDeliveredAtTheNextStart) {
  {
    Listener l;
    auto store = Open(l, SimPurchaseStore::Outcome::Pending);
    store->InitiatePurchase("box1");
    Polls(*store);
    EXPECT_TRUE(l.delivered.empty());
    EXPECT_EQ(store->OwnershipOf("box1"), Ownership::Owned) << "paid: the receipt is there";
  }
  Listener l;
  auto store = Open(l);
  Polls(*store);
  ASSERT_EQ(l.delivered.size(), 1u);
  // rfind with position 0 tests for a prefix, since the transaction id after "@" is the store's
  // own choice.
  EXPECT_EQ(l.delivered[0].rfind("box1@", 0), 0u);
}

TEST_F(StoreFixture, ADamagedReceiptsFileIsKeptAsideAndTheStoreNoLongerClaimsNothingIsOwned) {
  {
    // JSON that breaks off inside an object, as an interrupted write would leave it.
    std::ofstream(path) << "{\"transactions\": [ {\"id\": 3";
  }
  Listener l;
  auto store = Open(l);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning, "receipts file"), 1);
  int aside = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("receipts.json.damaged-", 0) == 0) ++aside;
  EXPECT_EQ(aside, 1);
  EXPECT_FALSE(store->HistoryComplete());
  // Unknown and not NotOwned: with the old receipts unreadable, nobody can say that box1 was never
  // bought.
  EXPECT_EQ(store->OwnershipOf("box1"), Ownership::Unknown);

  // Still so in the next run, and still able to sell.
  Listener again;
  auto next = Open(again);
  EXPECT_EQ(next->OwnershipOf("box1"), Ownership::Unknown);
  next->InitiatePurchase("box1");
  Polls(*next);
  // The new receipt proves this purchase, even though the older history stays lost.
  EXPECT_EQ(next->OwnershipOf("box1"), Ownership::Owned);
}

TEST_F(StoreFixture, AStoreThatIsNeverReachedAnswersNothing) {
  Listener l;
  // Built by hand, because Open has no way to set the init mode before Initialize runs.
  SimPurchaseStore store(path);
  store.settings().init = SimPurchaseStore::InitMode::Silent;
  store.Initialize(&l, kCatalogue);
  Polls(store, 20);
  EXPECT_EQ(l.initialized, 0);
  EXPECT_EQ(store.GetProduct("box1"), nullptr);
  EXPECT_EQ(store.OwnershipOf("box1"), Ownership::Unknown);
}

TEST_F(StoreFixture, RestoreDeliversEveryUpgradeOwnedThenReportsDone) {
  Listener l;
  auto store = Open(l);
  store->InitiatePurchase("box1");
  Polls(*store);
  store->InitiatePurchase("gems");
  Polls(*store);
  // Drops the deliveries of the two purchases, so what follows comes from the restore alone.
  l.delivered.clear();
  bool done = false;
  store->RestoreTransactions([&](bool ok) { done = ok; });
  Polls(*store);
  // done starts false, so this holds only if the callback ran and was given true.
  EXPECT_TRUE(done);
  ASSERT_EQ(l.delivered.size(), 1u);
  EXPECT_EQ(l.delivered[0].rfind("box1@", 0), 0u);
}

TEST_F(StoreFixture, WorkForAListenerThatWentAwayIsDropped) {
  Listener l;
  auto store = Open(l);
  store->InitiatePurchase("gems");
  // Detached between the purchase and the first poll, while the answer is still waiting. The
  // listener itself stays alive, so a call that came anyway would be recorded.
  store->Detach(&l);
  Polls(*store);
  EXPECT_TRUE(l.delivered.empty() && l.failed.empty());
}
