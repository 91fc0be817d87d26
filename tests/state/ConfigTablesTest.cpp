/*
 * Checks the validation that reports problems in the config tables as lines of text naming the
 * resource. ValidateLoadable covers whether tables are present and parse, and ValidateAll also
 * judges their content. Each test installs resources, damages some of them where needed and looks
 * for fragments in the reported lines.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/ConfigFixture.h"
#include "state/ConfigTables.h"

using state::ConfigTables;

namespace {

bool Mentions(const std::vector<std::string>& lines, const std::string& fragment) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

// Serves the failure messages, so that a failed expectation shows the whole list of problems.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

}  // namespace

TEST(ConfigTables, CompleteTablesPass) {
  configtest::InstallFixtureTables();
  auto problems = ConfigTables::ValidateAll();
  EXPECT_TRUE(problems.empty()) << Joined(problems);
  auto loaded = ConfigTables::Load();
  ASSERT_TRUE(loaded.tables.PlaceData);
  EXPECT_EQ(loaded.tables.PlaceData->PlaceData.size(), 55u);
  ASSERT_TRUE(loaded.tables.BuyPetDiscount);
  EXPECT_FLOAT_EQ(loaded.tables.BuyPetDiscount->CostInfos[1].VarValue, -0.05f);
}

TEST(ConfigTables, NamesEachMissingAndBrokenTable) {
  auto& resources = configtest::InstallMemoryResources();
  // Only three tables present: one good, one not JSON, one with a wrong-typed field.
  configtest::PutEnciphered(resources, "LevelData", configtest::ReadText(configtest::FixtureDir() / "LevelData.json"));
  configtest::PutEnciphered(resources, "PetData", "{\"PetData\": [");
  configtest::PutEnciphered(resources, "OfflineAdd", R"({"CostInfos": [{"PetLevel": 0, "VarValue": "high"}]})");

  auto problems = ConfigTables::ValidateLoadable();
  // Eight tables are looked for: five are missing, two do not parse and LevelData is good, which
  // leaves 7 lines.
  EXPECT_EQ(problems.size(), 7u) << Joined(problems);
  EXPECT_TRUE(Mentions(problems, "Config/PetData does not parse: not valid JSON")) << Joined(problems);
  // Rows are counted from 1 in the message, so the first array element is row 1.
  EXPECT_TRUE(Mentions(problems, "Config/OfflineAdd does not parse: row 1: VarValue: expected a number"));
  for (const char* missing : {"PlaceData", "AchievementData", "LocalizationData", "GlobalMoneyEarnRate", "BuyPetDiscount"})
    EXPECT_TRUE(Mentions(problems, std::string("Config/") + missing + " is missing")) << missing;
  EXPECT_FALSE(Mentions(problems, "Config/LevelData"));
}

TEST(ConfigTables, ContentFaultsAreNamedByResource) {
  auto& resources = configtest::InstallFixtureTables();
  // A readable but empty pet table must not let the game play on.
  configtest::PutEnciphered(resources, "PetData", R"({"PetData": []})");
  // This is valid JSON without the expected list, so it parses and is reported as having no rows.
  configtest::PutEnciphered(resources, "BuyPetDiscount", R"({"Other": []})");
  auto problems = ConfigTables::ValidateAll();
  EXPECT_TRUE(Mentions(problems, "Config/PetData: has 0 rows, expected 50")) << Joined(problems);
  EXPECT_TRUE(Mentions(problems, "Config/BuyPetDiscount: has no rows")) << Joined(problems);
  // Both faults lie in the content, so the check for loadable tables alone stays silent. A caller
  // that needs usable tables has to run ValidateAll.
  EXPECT_TRUE(ConfigTables::ValidateLoadable().empty());
}
