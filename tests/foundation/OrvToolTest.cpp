/*
 * Checks the shared helper class: typed reads from a JSON dictionary, enum lookup by name, row
 * splitting, digests, paths and random values. The dictionary reads follow one scheme, in which a
 * present value is turned into text and parsed, a missing or null one gives the default, and
 * problems go to the log. Many checks therefore look at both the returned value and the log. The
 * environment, the installed resources and the random seed are process state, set by a test just
 * before the calls that depend on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/OrvTool.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "support/ScopedEnv.h"

using namespace foundation;
using nlohmann::json;
using platform::Log;
using platform::LogLevel;

namespace {

enum class TestReward { Gold = 0, Diamond = 1, Pet = 2 };

}  // namespace

// A template can be specialised only in a namespace that encloses it, so the unnamed namespace is
// closed around this. TypeName ends up in the error for an unknown name, and the entries are what
// names are matched against.
template <>
struct foundation::EnumNames<TestReward> {
  static constexpr std::string_view TypeName = "TestReward";
  static constexpr std::array<std::pair<std::string_view, TestReward>, 3> Entries{
      {{"Gold", TestReward::Gold}, {"Diamond", TestReward::Diamond}, {"Pet", TestReward::Pet}}};
};

namespace {

class DictReads : public ::testing::Test {
 protected:
  // Holds numbers both as numbers and as text. "rewards" is a string containing JSON, not a nested
  // object, so reading it takes a second parse.
  json dict = json::parse(R"({
    "b": true, "bText": " false ", "i": 42, "iText": "17", "abc": "abc", "neg": -3, "big": 300,
    "d": 1.5, "whole": 3.0, "n": null, "list": [1, "x"], "s": "text",
    "iso": "2024-01-02T03:04:05Z", "general": "01/02/2024 03:04:05", "badDate": "soon",
    "rewards": "{\"Gold\": 5, \"Diamond\": \"7\", \"Bogus\": 1, \"Pet\": \"many\"}",
    "notObject": "[1, 2]", "empty": "", "long": "-9000000000"
  })");
};

TEST_F(DictReads, ValuesAreReadThroughTheirText) {
  EXPECT_TRUE(OrvTool::GetBoolFromDict("b", &dict, false));
  EXPECT_FALSE(OrvTool::GetBoolFromDict("bText", &dict, true));
  EXPECT_EQ(OrvTool::GetIntFromDict("i", &dict, -1), 42);
  EXPECT_EQ(OrvTool::GetIntFromDict("iText", &dict, -1), 17);
  EXPECT_EQ(OrvTool::GetIntFromDict("whole", &dict, -1), 3);  // a whole double's text is "3"
  EXPECT_EQ(OrvTool::GetUIntFromDict("i", &dict, 1), 42u);
  EXPECT_EQ(OrvTool::GetByteFromDict("i", &dict, 1), 42);
  EXPECT_DOUBLE_EQ(OrvTool::GetDoubleFromDict("d", &dict, -1), 1.5);
  EXPECT_FLOAT_EQ(OrvTool::GetFloatFromDict("d", &dict), 1.5f);
  EXPECT_EQ(OrvTool::GetLongFromDict("long", &dict), -9000000000LL);
  EXPECT_EQ(OrvTool::GetStringFromDict("s", &dict), "text");
  EXPECT_EQ(OrvTool::GetStringFromDict("i", &dict), "42");
  // A boolean's text is capitalised, unlike the lowercase JSON literal.
  EXPECT_EQ(OrvTool::GetStringFromDict("b", &dict), "True");
  EXPECT_EQ(OrvTool::GetDateTimeFromDict("iso", &dict), platform::DateTime(2024, 1, 2, 3, 4, 5));
  EXPECT_EQ(OrvTool::GetDateTimeFromDict("general", &dict), platform::DateTime(2024, 1, 2, 3, 4, 5));
  EXPECT_FALSE(Log::Contains(LogLevel::Warning, "Key does not exist"));
}

// The default covers only a missing or null value. Text that is present but does not fit the type
// gives zero: 1.5 as an integer, -3 as unsigned, 300 as a byte beyond 255. The number 42 read as a
// boolean is false even with a default of true.
TEST_F(DictReads, UnparsableTextGivesZeroNotTheDefault) {
  EXPECT_EQ(OrvTool::GetIntFromDict("abc", &dict, 7), 0);
  EXPECT_EQ(OrvTool::GetIntFromDict("d", &dict, 7), 0);
  EXPECT_EQ(OrvTool::GetUIntFromDict("neg", &dict, 7), 0u);
  EXPECT_EQ(OrvTool::GetByteFromDict("big", &dict, 7), 0);
  EXPECT_FALSE(OrvTool::GetBoolFromDict("i", &dict, true));
  EXPECT_EQ(OrvTool::GetDoubleFromDict("abc", &dict, 7), 0.0);
  EXPECT_EQ(OrvTool::GetDateTimeFromDict("badDate", &dict), platform::DateTime::MinValue());
}

TEST_F(DictReads, MissingKeysAndNullsGiveDefaultsAndWarnings) {
  EXPECT_EQ(OrvTool::GetIntFromDict("nope", &dict, 7), 7);
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Key does not exist in Dictionary data:nope"));
  EXPECT_EQ(OrvTool::GetIntFromDict("n", &dict, 7), 7);
  EXPECT_EQ(OrvTool::GetUIntFromDict("n", &dict, 8), 8u);
  EXPECT_EQ(OrvTool::GetByteFromDict("n", &dict, 9), 9);
  EXPECT_TRUE(OrvTool::GetBoolFromDict("gone", &dict, true));
  EXPECT_EQ(OrvTool::GetDoubleFromDict("gone", &dict, 2.5), 2.5);
  EXPECT_EQ(OrvTool::GetFloatFromDict("gone", &dict), 0.0f);
  EXPECT_EQ(OrvTool::GetDateTimeFromDict("gone", &dict), platform::DateTime::MinValue());
  EXPECT_EQ(OrvTool::GetStringFromDict("n", &dict), "");

  // Strings warn only when asked; lists never do.
  EXPECT_EQ(OrvTool::GetStringFromDict("quiet", &dict, false), "");
  EXPECT_EQ(OrvTool::GetListFromDict("quietList", &dict), nullptr);
  // The search is for part of a message, so this one check covers both "quiet" and "quietList".
  EXPECT_FALSE(Log::Contains(LogLevel::Warning, "quiet"));
  EXPECT_EQ(OrvTool::GetStringFromDict("loud", &dict), "");
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Key does not exist in Dictionary data:loud"));
}

TEST_F(DictReads, NullDictionaryIsAnErrorAndGivesDefaults) {
  EXPECT_EQ(OrvTool::GetIntFromDict("i", nullptr, 5), 5);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Dictionary data is null for i"));
  // Turning the warning off does not silence this: a null dictionary is logged as an error all the
  // same.
  EXPECT_EQ(OrvTool::GetStringFromDict("s", nullptr, false), "");
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Dictionary data is null for s"));
  EXPECT_EQ(OrvTool::GetListFromDict("list", nullptr), nullptr);
  EXPECT_TRUE(OrvTool::GetDictionaryEnumKeyFromDict<TestReward>("rewards", nullptr).empty());
}

TEST_F(DictReads, ListsAndDateLists) {
  const json* list = OrvTool::GetListFromDict("list", &dict);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->size(), 2u);
  // A value that is not a list gives null just like a missing key, so callers must test the
  // pointer before using it.
  EXPECT_EQ(OrvTool::GetListFromDict("s", &dict), nullptr);

  auto dates = OrvTool::ConvertToDateTimeList(json::array({"2024-01-02T03:04:05Z", "never", "12/31/2023 23:59:59"}));
  // A date that cannot be read keeps its place as the minimum value, so positions still match the
  // input.
  ASSERT_EQ(dates.size(), 3u);
  EXPECT_EQ(dates[0], platform::DateTime(2024, 1, 2, 3, 4, 5));
  EXPECT_EQ(dates[1], platform::DateTime::MinValue());
  EXPECT_EQ(dates[2], platform::DateTime(2023, 12, 31, 23, 59, 59));
}

TEST_F(DictReads, EnumKeyedDictionary) {
  auto m = OrvTool::GetDictionaryEnumKeyFromDict<TestReward>("rewards", &dict);
  // Bogus is left out and logged, while Pet, a valid name with the unreadable amount "many", stays
  // in the map with 0. Diamond's quoted 7 is read as a number.
  EXPECT_EQ(m, (std::map<TestReward, std::uint32_t>{
                   {TestReward::Gold, 5}, {TestReward::Diamond, 7}, {TestReward::Pet, 0}}));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Bogus is not a valid enum value type:TestReward"));

  EXPECT_TRUE(OrvTool::GetDictionaryEnumKeyFromDict<TestReward>("notObject", &dict).empty());
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Failed to Deserialize dictionary:[1, 2]"));
  EXPECT_TRUE(OrvTool::GetDictionaryEnumKeyFromDict<TestReward>("empty", &dict).empty());
  // Still the one warning from "notObject": reading "empty" gives an empty map without adding
  // another.
  EXPECT_EQ(Log::Count(LogLevel::Warning, "Failed to Deserialize"), 1);
  EXPECT_TRUE(OrvTool::GetDictionaryEnumKeyFromDict<TestReward>("absent", &dict).empty());
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Key does not exist in Dictionary data:absent"));
}

TEST(Enums, ByNameExactly) {
  EXPECT_EQ(OrvTool::GetEnum<TestReward>("Diamond"), TestReward::Diamond);
  // Letter case must match, and a number written as text is not accepted as a value. The form
  // taking an EnumType below returns the plain integer, so Pet is 2.
  EXPECT_EQ(OrvTool::GetEnum<TestReward>("diamond"), std::nullopt);
  EXPECT_EQ(OrvTool::GetEnum<TestReward>("1"), std::nullopt);
  const EnumType t = EnumType::Of<TestReward>();
  EXPECT_EQ(t.name, "TestReward");
  EXPECT_EQ(OrvTool::GetEnum(t, "Pet"), 2);
  EXPECT_EQ(OrvTool::GetEnum(t, "Cat"), std::nullopt);
}

TEST(ParseRow, QuotedCellsKeepTheirCommas) {
  using Row = std::vector<std::string>;
  EXPECT_EQ(OrvTool::ParseRow(R"(a,"b,c",,d)"), (Row{"a", "b,c", "", "d"}));
  EXPECT_EQ(OrvTool::ParseRow(R"("one, two, three",x)"), (Row{"one, two, three", "x"}));
  EXPECT_EQ(OrvTool::ParseRow(R"("x")"), (Row{"x"}));
  EXPECT_EQ(OrvTool::ParseRow(R"("",y)"), (Row{"", "y"}));
  // A quote that is never closed runs to the end of the row, taking the comma with it.
  EXPECT_EQ(OrvTool::ParseRow(R"("open,rest)"), (Row{"open,rest"}));
  EXPECT_EQ(OrvTool::ParseRow(""), (Row{""}));
  EXPECT_EQ(OrvTool::ParseRow(","), (Row{"", ""}));

  // The trailing comma would make 301 cells, but a row stops at 250. The last cell is plain "249",
  // so the remainder is dropped and not joined onto it.
  std::string wide;
  for (int i = 0; i < 300; ++i) wide += std::to_string(i) + ",";
  auto cells = OrvTool::ParseRow(wide);
  ASSERT_EQ(cells.size(), 250u);
  EXPECT_EQ(cells.back(), "249");
}

TEST(TextHelpers, ReplaceOnlyTheFirstOccurrence) {
  EXPECT_EQ(OrvTool::ReplaceStringInString("a {0} b {0}", "{0}", "x"), "a x b {0}");
  EXPECT_EQ(OrvTool::ReplaceStringInString("abc", "z", "x"), "abc");
  EXPECT_EQ(OrvTool::ReplaceStringInString("abc", "", "x"), "abc");
  EXPECT_EQ(OrvTool::ReplaceStringInString("abc", "abc", ""), "");
}

TEST(Digests, KnownTexts) {
  const std::string fox = "The quick brown fox jumps over the lazy dog";
  EXPECT_EQ(OrvTool::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(OrvTool::md5(fox), "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(OrvTool::SHA1Sum(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(OrvTool::SHA1Sum(fox), "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12");
}

TEST(Digests, FileDigestOrTheReasonItFailed) {
  const std::string path = ::testing::TempDir() + "/orvtool_md5file.bin";
  {
    // The inner scope closes the stream, which flushes the text to disk before the digest reads
    // the file.
    std::ofstream out(path, std::ios::binary);
    out << "The quick brown fox jumps over the lazy dog";
  }
  auto ok = OrvTool::md5file(path);
  ASSERT_TRUE(ok);
  EXPECT_EQ(*ok.digest, "9e107d9d372bb6826bd81d3542a419d6");
  std::remove(path.c_str());

  // The same path, now removed: the result tests false, and its error starts with a fixed prefix
  // and names the file.
  auto missing = OrvTool::md5file(path);
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.error.rfind("md5file() fail, error:", 0), 0u);
  EXPECT_NE(missing.error.find("orvtool_md5file.bin"), std::string::npos);
}

using testsupport::ScopedEnv;

TEST(Paths, DataPathFollowsTheDesktopDataFolder) {
  ScopedEnv home("HOME", "/home/player");
  {
    // A trailing slash on the variable must not be doubled, and a root of "/" gives "/tindlers/".
    // When the variable is absent or relative, the folder is built from HOME instead.
    ScopedEnv xdg("XDG_DATA_HOME", "/srv/data/");
    EXPECT_EQ(OrvTool::DataPath(), "/srv/data/tindlers/");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(OrvTool::DataPath(), "/home/player/.local/share/tindlers/");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/");
    EXPECT_EQ(OrvTool::DataPath(), "/tindlers/");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");  // not absolute: ignored
    EXPECT_EQ(OrvTool::DataPath(), "/home/player/.local/share/tindlers/");
  }
}

TEST(Paths, ShippedAssetsAreWhereTheResourcesAre) {
  platform::Services::Install<platform::IResources>(std::make_shared<platform::FolderResources>("/opt/tindlers/"));
  // One path loses the trailing slash and the other keeps it, so a file name can be appended
  // directly only to the second.
  EXPECT_EQ(OrvTool::AppContentPath(), "/opt/tindlers");
  EXPECT_EQ(OrvTool::GetRelativePath(), "file:///opt/tindlers/");
}

TEST(Values, ModifyValue) {
  EXPECT_EQ(OrvTool::ModifyValue(3.0f, 2.0f, EModifyAlgorithmType::Replace), 2.0f);
  EXPECT_EQ(OrvTool::ModifyValue(3.0f, 2.0f, EModifyAlgorithmType::Multiply), 6.0f);
  EXPECT_EQ(OrvTool::ModifyValue(3.0f, 2.0f, EModifyAlgorithmType::Add), 5.0f);
  // An unknown kind of change leaves the first value as it was.
  EXPECT_EQ(OrvTool::ModifyValue(3.0f, 2.0f, static_cast<EModifyAlgorithmType>(9)), 3.0f);
}

TEST(Values, GaussianDrawsAreSeededAndShaped) {
  platform::Services::Rng().Seed(42);
  double sum = 0, sq = 0;
  const int n = 20000;
  std::vector<float> first;
  for (int i = 0; i < n; ++i) {
    const float x = OrvTool::GetRandomGaussianFloat(5.0f, 2.0f);
    if (i < 5) first.push_back(x);
    sum += x;
    sq += double(x) * x;
  }
  // The spread is the root of the mean square less the squared mean. With 20000 draws of deviation
  // 2 the mean's standard error is 2 / sqrt(20000), about 0.014, so 0.05 is a loose limit, and the
  // fixed seed makes the outcome repeatable.
  const double mean = sum / n;
  EXPECT_NEAR(mean, 5.0, 0.05);
  EXPECT_NEAR(std::sqrt(sq / n - mean * mean), 2.0, 0.05);

  platform::Services::Rng().Seed(42);
  // The same seed must give the same first five values, compared exactly, even after thousands of
  // draws in between.
  for (float x : first) EXPECT_EQ(OrvTool::GetRandomGaussianFloat(5.0f, 2.0f), x);

  for (int i = 0; i < 2000; ++i) {
    const float b = OrvTool::GetRandomGaussianFloatByBounds(10.0f, 20.0f);
    ASSERT_GE(b, 10.0f);
    ASSERT_LE(b, 20.0f);
  }
  // Equal bounds leave a single possible value. A method that redraws until the value lies inside
  // would never finish on this or on reversed bounds without handling them apart.
  EXPECT_EQ(OrvTool::GetRandomGaussianFloatByBounds(4.0f, 4.0f), 4.0f);
  const float reversed = OrvTool::GetRandomGaussianFloatByBounds(20.0f, 10.0f);  // terminates
  EXPECT_GE(reversed, 10.0f);
  EXPECT_LE(reversed, 20.0f);
}

}  // namespace
