// The board on the game's own data tables, as the build ships them in its Config folder.
#include <filesystem>

#include "support/BoardFixture.h"
#include "support/BuiltTables.h"
#include "board/PlaceManager.h"
#include "platform/Log.h"

using namespace boardtest;

namespace {

// Replaces the base SetUp instead of extending it, so the shipped tables are used rather than the
// fixture's small ones. If they cannot be installed, the fatal assertion keeps the test body from
// running.
class RealTablesTest : public BoardFixture {
 protected:
  void SetUp() override {
    platform::Services::Clock().SetFixed(kNow);
    ASSERT_TRUE(testsupport::InstallBuiltTables());
  }
};

// Viewport coordinates run from 0 to 1 across the picture, and a point exactly on the border
// counts as visible.
bool InView(const platform::Camera& cam, Vector3 world) {
  Vector3 v = cam.WorldToViewportPoint(world);
  return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

}  // namespace

TEST_F(RealTablesTest, EveryStandHasARowOfItsOwnInThePlaceTable) {
  PlayerPrefsManager::SetLevel(57);
  Build();
  // The saved 57 is brought down to 50 while the board is built. The 55 stands are the six of the
  // start plus one for each level from 2 to 50.
  EXPECT_EQ(PlayerPrefsManager::Level(), 50);
  ASSERT_EQ(group->CatStandList.size(), 55u);
  auto& places = board::PlaceManager::Instance();
  for (auto* stand : group->CatStandList) {
    std::string id = stand->gameObject().name().substr(std::string("CatStand_").size());
    EXPECT_EQ(places.PlaceDataTable.count(id), 1u) << id;
    EXPECT_EQ(stand->transform().localPosition().XY(), places.SetPosition(id)) << id;
  }
  EXPECT_FALSE(platform::Log::Contains(platform::LogLevel::Error, "stand"));
}

TEST_F(RealTablesTest, TheStartingStandsShowAtTheStartAndTheNewestAfterEachRestore) {
  Build();
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(InView(scene->mainCamera(), Stand(i)->CatSit->transform().position())) << "Default_" << i + 1;
  // The old scene goes before the level changes, so the next Build restores a board from the save.
  scene.reset();
  for (int level : {2, 10, 25, 50}) {
    PlayerPrefsManager::SetLevel(level);
    Build();
    EXPECT_TRUE(InView(scene->mainCamera(), group->CatStandList.back()->CatSit->transform().position()))
        << "Level_" << level;
    scene.reset();
  }
}
