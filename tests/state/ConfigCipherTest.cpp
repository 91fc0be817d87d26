/*
 * Checks the byte cipher used for the config tables and the MD5 helper. Enciphering replaces each
 * byte through one table and deciphering goes back through the other, so the position of a byte
 * does not matter and the length stays the same.
 */
#include <gtest/gtest.h>

#include <set>

#include "state/OrvEncryption.h"

using state::OrvEncryption;

TEST(ConfigCipher, TablesArePermutationAndInverse) {
  // 256 different values mean that no two bytes share a code, without which deciphering could not
  // be unique. The loop then checks the inverse in both directions.
  std::set<int> seen(OrvEncryption::encryTab.begin(), OrvEncryption::encryTab.end());
  EXPECT_EQ(seen.size(), 256u);
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(OrvEncryption::decryTab[OrvEncryption::encryTab[b]], b);
    EXPECT_EQ(OrvEncryption::encryTab[OrvEncryption::decryTab[b]], b);
  }
}

TEST(ConfigCipher, EveryByteRoundTripsAndLengthIsKept) {
  std::vector<std::uint8_t> all;
  // 512 bytes in all: every value appears once going up and once coming down, so each is tried at
  // two positions.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<std::uint8_t>(b));
  for (int b = 255; b >= 0; --b) all.push_back(static_cast<std::uint8_t>(b));
  auto enciphered = OrvEncryption::SimpleEncryptBytes(all);
  ASSERT_EQ(enciphered.size(), all.size());
  EXPECT_NE(enciphered, all);
  EXPECT_EQ(OrvEncryption::SimpleDecryptBytes(enciphered), all);
  EXPECT_TRUE(OrvEncryption::SimpleEncryptBytes({}).empty());
}

TEST(ConfigCipher, StringsUseTheLowEightBitsOfEachCharacter) {
  std::u16string below;
  // Starts with the character zero, which has to count as text and not end the string.
  for (char16_t c = 0; c < 256; ++c) below.push_back(c);
  auto enciphered = OrvEncryption::SimpleEncrypt(below);
  ASSERT_EQ(enciphered.size(), below.size());
  EXPECT_EQ(OrvEncryption::SimpleDecrypt(enciphered), below);

  // U+4E41 and U+0141 share the low byte 0x41 with 'A'.
  const std::u16string wide = u"\u4E41\u0141A";
  // The upper eight bits are lost, so three different characters get the same code and all come
  // back as A. Only characters below 256 survive the round trip.
  auto out = OrvEncryption::SimpleEncrypt(wide);
  ASSERT_EQ(out.size(), 3u);
  for (char16_t c : out) EXPECT_EQ(c, OrvEncryption::encryTab[0x41]);
  EXPECT_EQ(OrvEncryption::SimpleDecrypt(out), u"AAA");
}

TEST(ConfigCipher, Md5SumIsLowerCaseHexOfUtf8) {
  EXPECT_EQ(OrvEncryption::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(OrvEncryption::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The sum is taken over the UTF-8 bytes, two for this one character.
  EXPECT_EQ(OrvEncryption::Md5Sum("\xC3\xA9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");  // "é"
}
