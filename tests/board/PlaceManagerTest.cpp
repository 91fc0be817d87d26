/*
 * Turns rows of the place table into board positions and checks the numbers. The column (SetX)
 * gives x, while y is a base of 0.84 plus the heights of the places underneath, found by following
 * UnderID down to "None". The tests install a small table as JSON and then ask the PlaceManager
 * singleton, so the table has to be in place before the first question. The edge cases are unknown
 * names, a column off the board and places that stand on each other in a circle.
 */
#include "support/BoardFixture.h"
#include "board/PlaceManager.h"
#include "platform/Log.h"

using namespace boardtest;
using board::PlaceManager;

namespace {

class PlaceManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallTables(); }
};

}  // namespace

TEST_F(PlaceManagerTest, PositionsComeFromTheColumnAndThePlacesBelow) {
  auto& places = PlaceManager::Instance();
  // Column 2 on a type-3 place that stands on the ground.
  Vector2 p = places.SetPosition("Level_3");
  EXPECT_NEAR(p.x, -0.1f, 1e-5f);
  EXPECT_NEAR(p.y, 4.39f, 1e-5f);
  EXPECT_FLOAT_EQ(places.SetPosition("Default_1").x, -7.26f);
  EXPECT_FLOAT_EQ(places.SetPosition("Default_1").y, 0.84f);
  // Both the ground marker "None" and a name without a row add no height.
  EXPECT_FLOAT_EQ(places.AddHeight("None"), 0);
  EXPECT_FLOAT_EQ(places.AddHeight("Nowhere"), 0);
  EXPECT_FLOAT_EQ(places.AddHeight("Level_2"), 3.55f);
}

// A place's type raises what stands on it, not the place itself. That is why a third row C is
// needed: its y shows the sum of A and B.
TEST_F(PlaceManagerTest, HeightStepsFollowTheTypeOfEveryPlaceBelow) {
  struct Case {
    int lowerType, upperType;
    float height;  // of a place on the upper one
  };
  // For types 3 and 7 the sum is 3.55 + 0.36 = 3.91, which puts C at 4.75. Type 9 has no height of
  // its own and also ends the sum at 0, although the type-1 place below it would count 0.71
  // elsewhere.
  const Case cases[] = {{0, 1, 0.71f + 0.71f}, {2, 4, 3.55f + 3.55f}, {5, 6, 6.74f + 6.74f},
                        {7, 8, 0.36f + 0.36f}, {3, 7, 3.55f + 0.36f}, {1, 9, 0}};
  for (const auto& c : cases) {
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back({{"ID", "A"}, {"Type", c.lowerType}, {"SetX", 0}, {"SetY", 0}, {"UnderID", "None"}});
    rows.push_back({{"ID", "B"}, {"Type", c.upperType}, {"SetX", 0}, {"SetY", 1}, {"UnderID", "A"}});
    rows.push_back({{"ID", "C"}, {"Type", 0}, {"SetX", 0}, {"SetY", 2}, {"UnderID", "B"}});
    InstallTables(nlohmann::json{{"PlaceData", rows}}.dump());
    // A new manager per case, made after the table is installed, so no answer comes from the rows
    // of the case before.
    PlaceManager::SetInstance(std::make_unique<PlaceManager>());
    EXPECT_NEAR(PlaceManager::Instance().AddHeight("B"), c.height, 1e-5f) << c.lowerType << "/" << c.upperType;
    EXPECT_NEAR(PlaceManager::Instance().SetPosition("C").y, 0.84f + c.height, 1e-5f);
  }
}

// Level_99 has no row and borrows type, position and camera size from Level_40. The toy flag is
// the exception: it stays false even though Level_40 has it on.
TEST_F(PlaceManagerTest, UnknownPlacesAnswerForLevel40ButShowNoToys) {
  auto& places = PlaceManager::Instance();
  EXPECT_EQ(places.Type("Level_99"), places.Type("Level_40"));
  EXPECT_EQ(places.SetPosition("Level_99"), places.SetPosition("Level_40"));
  EXPECT_FLOAT_EQ(places.CameraSize("Level_99"), places.CameraSize("Level_40"));
  EXPECT_TRUE(places.ActiveWoolGreen("Level_40"));
  EXPECT_FALSE(places.ActiveWoolGreen("Level_99"));
}

TEST_F(PlaceManagerTest, PlacesStandingOnEachOtherInACircleDoNotHang) {
  nlohmann::json rows = nlohmann::json::array();
  rows.push_back({{"ID", "A"}, {"Type", 0}, {"SetX", 0}, {"SetY", 0}, {"UnderID", "B"}});
  rows.push_back({{"ID", "B"}, {"Type", 0}, {"SetX", 1}, {"SetY", 0}, {"UnderID", "A"}});
  rows.push_back({{"ID", "Far"}, {"Type", 0}, {"SetX", 9}, {"SetY", 0}, {"UnderID", "None"}});
  InstallTables(nlohmann::json{{"PlaceData", rows}}.dump());
  auto& places = PlaceManager::Instance();
  // Only the return matters here, with some positive height; how often the circle is counted is
  // left open.
  EXPECT_GT(places.AddHeight("A"), 0);
  // A place outside the board's seven columns is reported and has no position.
  EXPECT_EQ(places.SetPosition("Far"), Vector2(0, 0));
  EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Error, "Far"));
}

TEST_F(PlaceManagerTest, TwoPlacesOfOneColumnAndFloorNumberKeepTheirOwnPositions) {
  // The floor number is the designer's; where a stand sits comes from what it stands on, and
  // a later row never moves an earlier place.
  nlohmann::json rows = nlohmann::json::array();
  rows.push_back({{"ID", "A"}, {"Type", 2}, {"SetX", 1}, {"SetY", 6}, {"UnderID", "None"}});
  rows.push_back({{"ID", "B"}, {"Type", 0}, {"SetX", 1}, {"SetY", 6}, {"UnderID", "A"}});
  InstallTables(nlohmann::json{{"PlaceData", rows}}.dump());
  auto& places = PlaceManager::Instance();
  // A rests on the ground at 0.84. B has the same SetX and SetY but stands on A, whose type 2
  // lifts it by 3.55 to 4.39.
  EXPECT_NEAR(places.SetPosition("A").y, 0.84f, 1e-5f);
  EXPECT_NEAR(places.SetPosition("B").y, 0.84f + 3.55f, 1e-5f);
  EXPECT_FLOAT_EQ(places.SetPosition("A").x, places.SetPosition("B").x);
}
