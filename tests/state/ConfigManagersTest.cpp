/*
 * Checks how pet and level lookups read the config tables and what they answer when a row, a stage
 * or a whole table is absent. Resources are installed first and the lookups then go through the
 * shared PetManager and LevelManager instances. The discount and the name source are process-wide
 * as well: a test sets them on the class, and ResetAll drops them again. Faults in the tables are
 * observed through the log, while the lookups themselves answer with neutral values.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Services.h"
#include "support/ConfigFixture.h"
#include "state/LevelManager.h"
#include "state/PetManager.h"
#include "state/TextTable.h"

using platform::Log;
using platform::LogLevel;
using state::LevelManager;
using state::PetManager;

namespace {

// Stays registered by address while a test changes value, so the next Cost call sees the new
// number without another SetDiscount.
struct FixedDiscount : state::IPetPriceDiscount {
  double value = 0;
  double PetPriceDiscount() const override { return value; }
};

}  // namespace

TEST(ConfigManagers, PetLookupsAndNeutralValues) {
  configtest::InstallFixtureTables();
  auto& pets = PetManager::Instance();
  EXPECT_DOUBLE_EQ(pets.Earn(1, 1), 1.0);
  // The expected number is 2^49, which a double holds exactly; pet 1 earns 2^0.
  EXPECT_DOUBLE_EQ(pets.Earn(50, 1), 562949953421312.0);
  // Max is one less than the highest pet id: 50 pets give 49, and an empty table gives -1.
  EXPECT_EQ(pets.Max(1), 49);
  for (int id : {0, -1, 51}) {
    EXPECT_EQ(pets.Earn(id, 1), 0) << id;
    EXPECT_EQ(pets.Cost(id, 1), 0) << id;
    EXPECT_EQ(pets.Name(id, 1), "") << id;
  }
  // An unknown stage answers 0 for Max, unlike a known stage whose table is missing, which answers
  // -1.
  for (int stage : {0, 2}) {
    EXPECT_EQ(pets.Earn(1, stage), 0);
    EXPECT_EQ(pets.Cost(1, stage), 0);
    EXPECT_EQ(pets.Name(1, stage), "");
    EXPECT_EQ(pets.Max(stage), 0);
  }
}

TEST(ConfigManagers, PetNameComesFromTheTextTableOrTheSeam) {
  configtest::InstallFixtureTables();
  EXPECT_EQ(PetManager::Instance().Name(3, 1), "Pet 3 EN");
  EXPECT_EQ(state::TextTable::Instance().Text(1), "Line one\nline two EN");
  EXPECT_EQ(state::TextTable::Instance().Text(1003, "ZH_CH"), "Pet 3 宠物");
  EXPECT_EQ(state::TextTable::Instance().Text(1003, "XX"), "");
  EXPECT_EQ(state::TextTable::Instance().Text(99999), "");

  // The source receives the text id from the pet's row, 1003 for pet 3, not the pet id. A pet
  // without a row gets an empty name and no source text.
  PetManager::SetNameSource([](std::uint32_t id) { return "text " + std::to_string(id); });
  EXPECT_EQ(PetManager::Instance().Name(3, 1), "text 1003");
  EXPECT_EQ(PetManager::Instance().Name(51, 1), "");
}

TEST(ConfigManagers, PetCostFollowsTheDiscountCappedUpwards) {
  configtest::InstallFixtureTables();
  auto& pets = PetManager::Instance();
  const double base = 300.0;  // pet level 2
  EXPECT_DOUBLE_EQ(pets.Cost(2, 1), base);  // no discount: 0
  FixedDiscount discount;
  PetManager::SetDiscount(&discount);
  struct Case {
    double discount;
    double price;
  };
  // The price is base × (1 + discount), with the factor held at 1.5 from above: 0.75 would give
  // 525 but yields 450. Reductions go through uncapped here, so -0.8 gives 60.
  for (const Case& c : {Case{0.0, base}, Case{-0.05, base * 0.95}, Case{-0.8, base * 0.2}, Case{0.3, base * 1.3},
                        Case{0.5, base * 1.5}, Case{0.75, base * 1.5}, Case{4.0, base * 1.5}}) {
    discount.value = c.discount;
    EXPECT_DOUBLE_EQ(pets.Cost(2, 1), c.price) << c.discount;
  }
  // A fresh start forgets the wiring of the last one.
  PetManager::SetNameSource([](std::uint32_t) { return "seam"; });
  // This drops the pointer to the local discount object as well as the name source, so Cost is
  // back to the plain 300.
  platform::ProcessState::ResetAll();
  configtest::InstallFixtureTables();
  EXPECT_EQ(PetManager::Discount(), nullptr);
  EXPECT_DOUBLE_EQ(PetManager::Instance().Cost(2, 1), base);
  EXPECT_EQ(PetManager::Instance().Name(3, 1), "Pet 3 EN");
}

TEST(ConfigManagers, LevelExpIsTheNextRowsAndZeroAtTheTop) {
  configtest::InstallFixtureTables();  // levels 1..10, Exp = 10 × level from level 2
  auto& levels = LevelManager::Instance();
  EXPECT_EQ(levels.MaxLevel(1), 10);
  // Exp of a level is read from the row above it: level 1 reads row 2 (10 × 2 = 20), level 9 reads
  // row 10, and level 10 finds no row 11.
  EXPECT_EQ(levels.Exp(1, 1), 20);
  EXPECT_EQ(levels.Exp(9, 1), 100);
  EXPECT_EQ(levels.Exp(10, 1), 0);
  EXPECT_EQ(levels.Exp(0, 1), 0);  // row 1 has Exp 0
  // The largest 32-bit level has no successor in that type, so the step to the next row must not
  // overflow.
  EXPECT_EQ(levels.Exp(2147483647, 1), 0);
  EXPECT_EQ(levels.Exp(1, 2), 0);
  EXPECT_EQ(levels.MaxLevel(2), 0);
}

TEST(ConfigManagers, MissingOrRepeatingTablesLeaveLookupsNeutral) {
  auto& resources = configtest::InstallMemoryResources();
  EXPECT_EQ(PetManager::Instance().Max(1), -1);
  EXPECT_EQ(PetManager::Instance().Earn(1, 1), 0);
  EXPECT_EQ(LevelManager::Instance().MaxLevel(1), 0);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Config/PetData is missing"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Config/LevelData is missing"));

  // A repeated key is a data fault: reported, and the first row stays.
  configtest::PutEnciphered(resources, "PetData",
                            R"({"PetData": [{"ID": 1, "Earn": 5}, {"ID": 1, "Earn": 9}, {"ID": 2, "Earn": 7}]})");
  std::map<std::int32_t, state::PetData> table;
  // SetTable fills the caller's map from the resource as it is now, so it sees the rows put in
  // place after the failed lookups above.
  PetManager::Instance().SetTable(1, table);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[1].Earn, 5);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Config table Config/PetData repeats pet level 1"));

  // Other stages read their own resource.
  configtest::PutEnciphered(resources, "LevelData3", R"({"LevelData": [{"Level": 1}, {"Level": 2, "Exp": 4}]})");
  std::map<std::int32_t, state::LevelData> levels;
  // Stage 3 reads LevelData3, while stage 1 uses the name without a number.
  LevelManager::Instance().SetTable(3, levels);
  EXPECT_EQ(levels.size(), 2u);
}
