// Saves the game never wrote itself, played by the real scene: counts at the top of their range
// and gold that is no amount.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/Log.h"
#include "support/ScriptFixture.h"

namespace {

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

class HostileSave : public testsupport::ScriptFixture {};

// The shop's purchase counts, one per row: the rows of level-3 and level-4 pets have been bought
// so often that their prices are beyond every amount.
std::string BuyTimes(int firstRow) {
  std::string s = R"({"BuyTimes":[)" + std::to_string(firstRow) + "," + std::to_string(kTop) + "," + std::to_string(kTop);
  for (int i = 3; i < 44; ++i) s += ",0";
  return s + "]}";
}

TEST_F(HostileSave, CountsAtTheTopOfTheirRangeStayThereThroughEveryAction) {
  const std::string top = std::to_string(kTop);
  // Two pets to merge, a box to open, and room at level 50 for the shop's pet.
  std::string stands = R"({"StandStateList":[{"State":2,"BoxType":0,"Level":3},{"State":2,"BoxType":0,"Level":3},)"
                       R"({"State":1,"BoxType":0,"Level":1}]})";
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1Level int 50\nset Stage1MaxLevel int 5\n"
     "set Stage1Exp int " + std::to_string(kTop - 1) + "\nset Stage1Money string 1e12\n"
     "set Stage1FuseTimes int " + top + "\nset Stage1OpenBoxTimes int " + top + "\nset Stage1TapBox int " + top +
     "\nset Stage1BuyCatsTimes int " + top + "\nset Stage1BuyTimes string " + BuyTimes(0) + "\n"
     "set Stage1StandState string " + stands + "\n"
     "start\nseconds 1\ndrag 0 1\ntap-box 2\ntap-spawner\nclick HUD/ButtonShop\nframes 1\n"
     "click Popups/PopupShop/Main/Scroll/Content/Row_0/ButtonBuy\n");
  auto store = Dump()["store"];
  for (const char* key : {"Stage1FuseTimes", "Stage1OpenBoxTimes", "Stage1TapBox", "Stage1BuyCatsTimes", "Stage1Exp"})
    EXPECT_EQ(store[key]["value"], kTop) << key;
  EXPECT_EQ(store["Stage1BuyTimes"]["value"], BuyTimes(1));
}

TEST_F(HostileSave, GoldThatIsNotANumberStartsAsNoneAndPlayOnStoresRealGold) {
  Do("clock 2026-01-01T00:00:00Z\nset IsFinishTutorial int 1\nset Stage1Money string nan\n"
     "set Stage1StandState string {\"StandStateList\":[{\"State\":2,\"BoxType\":0,\"Level\":10}]}\n"
     "start\nseconds 5\n");
  auto dump = Dump();
  const double gold = dump["wallet"]["gold"].get<double>();
  EXPECT_GT(gold, 0);  // the pet earned
  EXPECT_EQ(std::stod(dump["store"]["Stage1Money"]["value"].get<std::string>()), gold);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning, "Stage1Money"), 1);
}

}  // namespace
