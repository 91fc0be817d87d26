/*
 * Checks that changes made inside a player action reach the store together in one commit when the
 * outermost action ends, and that nothing is written before then.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/EconomyFixture.h"
#include "economy/PlayerAction.h"
#include "state/PlayerPrefsManager.h"
#include "support/DurableStore.h"

using state::PlayerPrefsManager;

namespace {

class PlayerActionTest : public economytest::EconomyFixture {
 protected:
  // Replaces the store the base fixture set up, so commits can be counted and their contents
  // taken.
  PlayerActionTest() {
    store = std::make_shared<support::DurableStore>();
    platform::Services::SetStore(store);
  }
  std::shared_ptr<support::DurableStore> store;
};

TEST_F(PlayerActionTest, TheGoldSpentIsStoredInTheSameCommitAsTheRestOfTheAction) {
  info->SetMoney(500);
  run->Seconds(0.25f);  // the 0.2 s pass stores 500
  store->TakeStored();
  const int commitsBefore = store->commits;
  {
    economy::PlayerAction buy;
    info->SetMoney(info->Money() - 120);
    {
      economy::PlayerAction inner;  // joins the purchase
      PlayerPrefsManager::SetBuyCatsTimes(PlayerPrefsManager::BuyCatsTimes() + 1);
    }
    PlayerPrefsManager::SetStandState({{2, 0, 3}});
    // The inner action has already ended here; had it committed by itself, the cats count would be
    // stored without the gold spent.
    EXPECT_TRUE(store->TakeStored().empty()) << "part of the purchase was stored before its end";
  }
  auto stored = store->TakeStored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(store->commits - commitsBefore, 1);
  // Money is stored as text and the count as a number: 500 - 120 gives "380".
  EXPECT_EQ(support::Pick(stored[0], {"Stage1Money", "Stage1BuyCatsTimes"}),
            (support::DurableStore::Snapshot{{"Stage1Money", std::string("380")}, {"Stage1BuyCatsTimes", 1}}));
  EXPECT_EQ(view->TextMoney->text, "380");

  // Nothing left for the 0.2 s pass to write.
  run->Seconds(0.5f);
  EXPECT_TRUE(store->TakeStored().empty());
}

}  // namespace
