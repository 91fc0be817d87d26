/*
 * Checks how config tables get from stored bytes to typed rows and back. A load looks the name up
 * under Config/, deciphers the bytes if asked, picks the encoding by the byte order mark and
 * parses the JSON into a table struct. A missing table or one that does not parse comes back as an
 * empty optional, with the reason in the error log. The resource service is shared by the whole
 * process, so each test installs its own before loading.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/Log.h"
#include "support/ConfigFixture.h"
#include "state/FileModel.h"
#include "state/Localiztion.h"
#include "state/PetData.h"
#include "state/PlaceData.h"

using platform::Log;
using platform::LogLevel;
using state::FileModel;

TEST(ConfigFileModel, LoadsByTheLastPathSegmentAndLogsIt) {
  auto& resources = configtest::InstallMemoryResources();
  configtest::PutEnciphered(resources, "PetData", "{\"PetData\": []}");

  EXPECT_EQ(FileModel::GetLoadResourcePath("PetData"), "Config/PetData");
  // Only the last segment is used; the folders in front of it do not exist in these resources.
  auto text = FileModel::LoadTextResource("Some/Folders/PetData", true);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "{\"PetData\": []}");
  EXPECT_TRUE(Log::Contains(LogLevel::Log, "####### Load config encry:PetData -> Config/PetData"));

  // Without deciphering the stored bytes come back as they are.
  auto raw = FileModel::LoadTextResource("PetData", false);
  ASSERT_TRUE(raw);
  EXPECT_NE(*raw, *text);
  // The cipher changes the bytes but not their number.
  EXPECT_EQ(raw->size(), text->size());
}

TEST(ConfigFileModel, MissingResourceIsNullopt) {
  configtest::InstallMemoryResources();
  // Names the same resource as the plain "Nothing" below, since the folder part is dropped and
  // Config/ is put in front again.
  EXPECT_FALSE(FileModel::LoadTextResource("Config/Nothing", true));
  EXPECT_FALSE(FileModel::LoadJsonConfig<state::AllPetData>("Nothing"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Config/Nothing is missing"));
}

TEST(ConfigFileModel, ByteOrderMarkSelectsTheEncoding) {
  // "Aé€😀" in each encoding, with its mark; without a mark the bytes are UTF-8.
  const std::string expected = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // The UTF-32 little-endian mark begins with the two bytes of the UTF-16 one, so the longer mark
  // has to be tried first. The emoji, U+1F600, lies beyond 16 bits and takes the pair D83D DE00 in
  // UTF-16, which also exercises the joining of surrogates.
  const std::vector<Case> cases = {
      {"none", {0x41, 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80}},
      {"utf8", {0xEF, 0xBB, 0xBF, 0x41, 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80}},
      {"utf16le", {0xFF, 0xFE, 0x41, 0x00, 0xE9, 0x00, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE}},
      {"utf16be", {0xFE, 0xFF, 0x00, 0x41, 0x00, 0xE9, 0x20, 0xAC, 0xD8, 0x3D, 0xDE, 0x00}},
      {"utf32le", {0xFF, 0xFE, 0x00, 0x00, 0x41, 0, 0, 0, 0xE9, 0, 0, 0, 0xAC, 0x20, 0, 0, 0x00, 0xF6, 0x01, 0}},
      {"utf32be", {0x00, 0x00, 0xFE, 0xFF, 0, 0, 0, 0x41, 0, 0, 0, 0xE9, 0, 0, 0x20, 0xAC, 0, 0x01, 0xF6, 0x00}},
  };
  auto& resources = configtest::InstallMemoryResources();
  for (const auto& c : cases) {
    resources.Put(std::string("Config/") + c.name, state::OrvEncryption::SimpleEncryptBytes(c.bytes));
    auto text = FileModel::LoadTextResource(c.name, true);
    ASSERT_TRUE(text) << c.name;
    EXPECT_EQ(*text, expected) << c.name;
  }
  // A lone surrogate and a stray odd byte do not lose the rest of the text.
  EXPECT_EQ(FileModel::DecodeText({0xFF, 0xFE, 0x00, 0xD8, 0x41, 0x00, 0x42}), "\xEF\xBF\xBD" "A" "\xEF\xBF\xBD");
}

TEST(ConfigFileModel, RowsKeepDefaultsForMissingKeysAndIgnoreUnknownOnes) {
  auto& resources = configtest::InstallMemoryResources();
  // Extra and Other have no field in the structs, and each row leaves out keys that the other one
  // has.
  configtest::PutEnciphered(resources, "PlaceData",
                            R"({"PlaceData": [{"ID": "Level_2", "Type": 3, "Extra": [1, 2], "ActiveBell": true},
                                              {"SetX": 4, "BoardWidth": 12.5}], "Other": 1})");
  auto places = FileModel::LoadJsonConfig<state::AllPlaceData>("PlaceData");
  ASSERT_TRUE(places);
  ASSERT_EQ(places->PlaceData.size(), 2u);
  const auto& a = places->PlaceData[0];
  EXPECT_EQ(a.ID, "Level_2");
  EXPECT_EQ(a.Type, 3);
  EXPECT_EQ(a.SetX, 0);
  EXPECT_EQ(a.UnderID, "");
  EXPECT_TRUE(a.ActiveBell);
  EXPECT_FALSE(a.ActiveWoolGreen);
  const auto& b = places->PlaceData[1];
  EXPECT_EQ(b.ID, "");
  EXPECT_EQ(b.SetX, 4);
  EXPECT_FLOAT_EQ(b.BoardWidth, 12.5f);

  // A document without its array field is an empty table.
  configtest::PutEnciphered(resources, "PetData", "{}");
  auto pets = FileModel::LoadJsonConfig<state::AllPetData>("PetData");
  // An empty table is still a successful load, unlike the empty optional for a missing or broken
  // one.
  ASSERT_TRUE(pets);
  EXPECT_TRUE(pets->PetData.empty());
}

TEST(ConfigFileModel, MalformedTablesAreRefusedWithTheReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // Rows are counted from 1 in the messages, so the second entry is reported as row 2. 3000000000
  // is a proper integer but exceeds 2147483647, the most 32 signed bits hold. The quoted "10" is
  // not converted to a number.
  const std::vector<Case> cases = {
      {R"({"PetData": [{"ID": 1}, {"ID": "two"}]})", "row 2: ID: expected an integer"},
      {R"({"PetData": [{"ID": 1.5}]})", "row 1: ID: expected an integer"},
      {R"({"PetData": [{"Name": -3}]})", "row 1: Name: expected a non-negative integer"},
      {R"({"PetData": [{"ID": 3000000000}]})", "row 1: ID: integer 3000000000 out of range"},
      {R"({"PetData": [{"Earn": "10"}]})", "row 1: Earn: expected a number"},
      {R"({"PetData": [7]})", "row 1: not an object"},
      {R"({"PetData": {"ID": 1}})", "\"PetData\" is not an array"},
      {R"([1, 2])", "not a JSON object"},
      {R"({"PetData": [)", "not valid JSON"},
  };
  auto& resources = configtest::InstallMemoryResources();
  for (const auto& c : cases) {
    configtest::PutEnciphered(resources, "PetData", c.text);
    std::string error;
    EXPECT_FALSE(FileModel::LoadJsonConfig<state::AllPetData>("PetData", &error)) << c.text;
    // Searches for the reason inside the message, so the words around it are free to change.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
  }
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Config table Config/PetData does not parse"));

  // Flags are strict as well: 1 is not taken for true.
  configtest::PutEnciphered(resources, "PlaceData", R"({"PlaceData": [{"ActiveBell": 1}]})");
  std::string error;
  EXPECT_FALSE(FileModel::LoadJsonConfig<state::AllPlaceData>("PlaceData", &error));
  EXPECT_NE(error.find("ActiveBell: expected true or false"), std::string::npos) << error;
}

TEST(ConfigFileModel, SavedResourceLoadsBackWithEveryCharacter) {
  // The process id keeps parallel runs out of each other's folder, and the removal clears
  // leftovers of an earlier process with the same id.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("tindlers_config_save_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const std::string text = R"({"LocaliztionData": [{"ID": 7, "EN": "Cat", "ZH_CH": "猫", "JA": "ねこ😺"}]})";
  // Neither dir nor Config exists at this point, so the save has to create them.
  ASSERT_TRUE(FileModel::SaveTextResourceTo((dir / "Config").string(), "LocalizationData", text, true));
  ASSERT_TRUE(FileModel::SaveTextResourceTo((dir / "Config").string(), "Plain", text, false));
  EXPECT_EQ(configtest::ReadText(dir / "Config" / "Plain"), text);
  EXPECT_NE(configtest::ReadText(dir / "Config" / "LocalizationData"), text);

  // The root is dir, not dir/Config, because a load adds Config/ by itself.
  platform::Services::Install<platform::IResources>(std::make_shared<platform::FolderResources>(dir.string()));
  auto texts = FileModel::LoadJsonConfig<state::AllLocaliztion>("LocalizationData");
  ASSERT_TRUE(texts);
  ASSERT_EQ(texts->LocaliztionData.size(), 1u);
  EXPECT_EQ(texts->LocaliztionData[0].ZH_CH, "猫");
  EXPECT_EQ(texts->LocaliztionData[0].JA, "ねこ😺");

  FileModel::SetApplicationDataFolder(dir.string());
  // Asking for the path also creates the tmp folder, as the next check shows.
  EXPECT_EQ(FileModel::GetSaveResourcePath("PetData"), dir.string() + "/tmp/PetData");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "tmp"));
  // The setting belongs to FileModel as a whole and outlives the test, so it is turned away from
  // the folder about to be deleted.
  FileModel::SetApplicationDataFolder("./");
  std::filesystem::remove_all(dir);
}
