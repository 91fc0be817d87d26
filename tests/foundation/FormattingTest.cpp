/*
 * Pins down the text the game shows for amounts, times, colours and numerals, and how number text
 * is read back. Tables of inputs and expected texts go through the formatting calls, with the
 * trace naming the failing value. The cases sit mostly at edges, where rounding, cutting, carrying
 * or a change of suffix alters the result. The chosen notation is state shared by all callers, so
 * the test that changes it ends by resetting the process state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/ConvertEx.h"
#include "foundation/OrvTool.h"
#include "foundation/SystemTools.h"
#include "platform/Log.h"
#include "platform/Services.h"

using namespace foundation;
using platform::TimeSpan;

namespace {

struct UnitCase {
  double value;
  const char* text;
};

// Parsing the text gives the double nearest to the power of ten; repeated multiplication could
// drift to the wrong side of a suffix boundary.
double Pow10(int e) { return std::stod("1e" + std::to_string(e)); }

}  // namespace

TEST(UnitNotation, WorkedAndEdgeValues) {
  const double inf = std::numeric_limits<double>::infinity();
  // The value is first rounded to six significant digits, then cut to two decimals, not rounded
  // again: 12345 is 12.345K and shows 12.34K. The rounding can move the exponent, so 9.999999e92
  // becomes 1E+93, beyond the last suffix, and falls back to exponent form.
  const std::vector<UnitCase> cases = {
      {0, "0"},
      {0.999, "0.99"},
      {0.567, "0.56"},  // hundredths divided in single precision
      {0.5, "0.5"},
      {0.001, "0"},
      {-0.001, "0"},
      {1, "1"},
      {999.4, "999"},
      {999.7, "999"},
      {999.9999, "1.00K"},  // six-digit rounding carries into the exponent
      {1000, "1.00K"},
      {12345, "12.34K"},
      {123456, "123.45K"},
      {999999, "999.99K"},
      {999999.5, "1.00M"},
      {1234567, "1.23M"},    // 1.23457, then cut
      {1239999.9, "1.24M"},  // the carry reaches the shown digits
      {1e15, "1.00aa"},
      {9.99e92, "999.00zz"},
      {9.999999e92, "1E+93"},  // never 1000.00zz
      {1e93, "1E+93"},
      {1.5e95, "1.5E+95"},
      {1.234e100, "1.23E+100"},
      {std::numeric_limits<double>::max(), "1.8E+308"},
      {std::nan(""), "???"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SystemTools::ToUnitString(c.value), c.text) << "value " << c.value;
    EXPECT_EQ(OrvTool::ShowDoubleInShortString(c.value), c.text) << "value " << c.value;
  }
}

TEST(UnitNotation, EverySuffixBoundary) {
  const std::vector<std::string> suffixes = {"K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
                                             "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp",
                                             "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};
  for (std::size_t i = 0; i < suffixes.size(); ++i) {
    // Suffix i stands for 10 to the power 3 * (i + 1): "K" is 10^3 and "zz", the thirtieth, 10^90.
    const int e = 3 * static_cast<int>(i + 1);
    const std::string below = i == 0 ? "" : suffixes[i - 1];
    const double p = Pow10(e);
    SCOPED_TRACE("10^" + std::to_string(e));
    EXPECT_EQ(SystemTools::ToUnitString(p), "1.00" + suffixes[i]);
    EXPECT_EQ(SystemTools::ToUnitString(Pow10(e + 1)), "10.00" + suffixes[i]);
    EXPECT_EQ(SystemTools::ToUnitString(Pow10(e + 2)), "100.00" + suffixes[i]);
    EXPECT_EQ(SystemTools::ToUnitString(Pow10(e - 1)), i == 0 ? "100" : "100.00" + below);
    // Just below the boundary: cut at six digits it stays below, rounded it crosses.
    EXPECT_EQ(SystemTools::ToUnitString(p * 0.999999), i == 0 ? "999" : "999.99" + below);
    // At seven nines the six-digit rounding gives 1.00000 and a carry, so the text already uses
    // the next suffix although the value is still below it.
    EXPECT_EQ(SystemTools::ToUnitString(p * (1 - 1e-7)), "1.00" + suffixes[i]);
  }
}

// The three notations side by side: one row per amount, the letters, scientific, engineering.
TEST(UnitNotation, EveryNotationWritesTheSameDigits) {
  struct Row {
    double value;
    const char* letters;
    const char* scientific;
    const char* engineering;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Scientific keeps one digit before the point, engineering an exponent that is a multiple of
  // three, and both cut like the letters: 12345 gives 1.23e4 and 12.34e3. The exponent fallback of
  // the letters rounds instead, so the largest double reads 1.8E+308 beside 1.79e308.
  const std::vector<Row> rows = {
      {0, "0", "0", "0"},
      {0.567, "0.56", "0.56", "0.56"},
      {999.4, "999", "999", "999"},
      {999.9999, "1.00K", "1.00e3", "1.00e3"},  // the rounding carries in every notation
      {1000, "1.00K", "1.00e3", "1.00e3"},
      {12345, "12.34K", "1.23e4", "12.34e3"},
      {999995, "999.99K", "9.99e5", "999.99e3"},  // cut, never rounded up to 1000
      {999999.5, "1.00M", "1.00e6", "1.00e6"},
      {1.2345e14, "123.45T", "1.23e14", "123.45e12"},
      {1.23e15, "1.23aa", "1.23e15", "1.23e15"},
      {9.99e92, "999.00zz", "9.99e92", "999.00e90"},
      {1e93, "1E+93", "1.00e93", "1.00e93"},  // no last suffix to run out of
      {std::numeric_limits<double>::max(), "1.8E+308", "1.79e308", "179.76e306"},
      {-12345, "-12.34K", "-1.23e4", "-12.34e3"},
      {std::nan(""), "???", "???", "???"},
      {inf, "Infinity", "Infinity", "Infinity"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.letters);
    EXPECT_EQ(SystemTools::ToUnitString(r.value, Notation::Letters), r.letters);
    EXPECT_EQ(SystemTools::ToUnitString(r.value, Notation::Scientific), r.scientific);
    EXPECT_EQ(SystemTools::ToUnitString(r.value, Notation::Engineering), r.engineering);
  }
}

TEST(UnitNotation, ThePlayersChoiceReachesEveryCallerAndAFreshLaunchForgetsIt) {
  SystemTools::SetNotation(Notation::Engineering);
  EXPECT_EQ(SystemTools::ToUnitString(1.2345e14), "123.45e12");
  EXPECT_EQ(OrvTool::ShowDoubleInShortString(1.2345e14), "123.45e12");
  SystemTools::SetNotation(static_cast<Notation>(7));  // a value no build wrote
  EXPECT_EQ(SystemTools::CurrentNotation(), Notation::Letters);
  // Moves away from Letters first; otherwise the reset below could do nothing and the check would
  // still pass.
  SystemTools::SetNotation(Notation::Scientific);
  platform::ProcessState::ResetAll();
  EXPECT_EQ(SystemTools::ToUnitString(1.2345e14), "123.45T");
}

TEST(TimeTexts, HoursMinutesSecondsOfWholeSeconds) {
  // Hours are not padded and do not roll over into days: 90061 = 25 * 3600 + 61, shown as
  // 25:01:01.
  const std::vector<std::pair<int, const char*>> cases = {{0, "0:00:00"},   {59, "0:00:59"},   {599, "0:09:59"},
                                                          {600, "0:10:00"}, {3725, "1:02:05"}, {90061, "25:01:01"}};
  for (const auto& [t, text] : cases) EXPECT_EQ(SystemTools::TimeString(t), text) << t;
}

TEST(TimeTexts, CounterCountdown) {
  // The hours are left out while both days and hours are zero, and days appear only from one full
  // day. A span of -90 seconds splits into -1 minute and -30 seconds, each with its own sign.
  const std::vector<std::pair<TimeSpan, const char*>> cases = {
      {TimeSpan(0, 59, 59), "59:59"},
      {TimeSpan(0, 0, 0), "00:00"},
      {TimeSpan(1, 0, 0), "01:00:00"},
      {TimeSpan(23, 59, 59), "23:59:59"},
      {TimeSpan(1, 0, 0, 0), "1d 00:00:00"},
      {TimeSpan(2, 3, 4, 5), "2d 03:04:05"},
      {TimeSpan(12, 0, 0, 1), "12d 00:00:01"},
      {TimeSpan::FromSeconds(-90), "-01:-30"},  // negative parts keep their two digits
  };
  for (const auto& [span, text] : cases) {
    EXPECT_EQ(OrvTool::ShowTimeSpan(span, true), text);
    EXPECT_EQ(OrvTool::ShowTimeSpan(span, false), text);  // the flag changes nothing
  }
}

TEST(TimeTexts, TotalHoursClockAndMinuteForms) {
  // Days are folded into the hours here, so 3 days and 2 hours become 74, and the form without
  // seconds drops them: 7:59 shows as 00:07.
  EXPECT_EQ(OrvTool::ShowTimeSpanHoursMinutes(TimeSpan(50, 5, 0)), "50:05");
  EXPECT_EQ(OrvTool::ShowTimeSpanHoursMinutes(TimeSpan(0, 7, 59)), "00:07");
  EXPECT_EQ(OrvTool::ShowTimeSpanHoursMinutesSeconds(TimeSpan(50, 5, 7)), "50:05:07");
  EXPECT_EQ(OrvTool::ShowTimeSpanHoursMinutesSeconds(TimeSpan(3, 2, 0, 1)), "74:00:01");

  // Midnight's hour is written 00 and noon's 12, and whole days are dropped, so one day and 13
  // hours reads 01:00pm.
  const std::vector<std::pair<TimeSpan, const char*>> clock = {
      {TimeSpan(0, 5, 0), "00:05am"},  {TimeSpan(11, 59, 0), "11:59am"}, {TimeSpan(12, 30, 0), "12:30pm"},
      {TimeSpan(13, 0, 0), "01:00pm"}, {TimeSpan(23, 59, 0), "11:59pm"}, {TimeSpan(1, 13, 0, 0), "01:00pm"}};
  for (const auto& [span, text] : clock) EXPECT_EQ(OrvTool::ShowTimeSpanHoursMinutesAMPM(span), text);

  EXPECT_EQ(OrvTool::ShowTimeMMSS(0), "00:00");
  EXPECT_EQ(OrvTool::ShowTimeMMSS(65), "01:05");
  EXPECT_EQ(OrvTool::ShowTimeMMSS(6000), "100:00");
  EXPECT_EQ(OrvTool::ShowTimeMSS(65), "1:05");
  EXPECT_EQ(OrvTool::ShowTimeMSS(5), "0:05");
  EXPECT_EQ(OrvTool::ShowTimeMSS(754), "12:34");
}

TEST(Show3Number, FourCharactersOfTheNudgedValue) {
  // The text is limited to four characters, point and sign included. 99.999 rounds to 100.00 and
  // keeps "100.", while -2.5 is nudged to -2.499999999 and cut to -2.4. From 100 up the whole part
  // is shown in full, however long.
  const std::vector<UnitCase> cases = {
      {150.7, "150"},        {100, "100"},   {123456.9, "123456"},
      {12.345, "12.3"},      {50, "50.0"},   {10, "10.0"},  // the 1e-9 nudge keeps a decimal
      {12.999, "13.0"},                                     // rounded to two decimals first
      {99.999, "100."},                                     // ... which can reach 100
      {5, "5.00"},           {0.5, "0.50"},  {9.87654, "9.87"},
      {0, "0.00"},           {1e-9, "0.00"},  // positional, not the mantissa of "1E-07"
      {-2.5, "-2.4"},                         // the nudge moves negatives towards zero
      {std::nan(""), "???"},
  };
  for (const auto& c : cases) EXPECT_EQ(SystemTools::Show3Number(c.value), c.text) << c.value;
}

TEST(Colours, HexToColorReadsBytesAndRejectsMalformedText) {
  auto red = SystemTools::HexToColor("FF0000");
  ASSERT_TRUE(red);
  EXPECT_EQ(*red, (platform::Color{1, 0, 0, 1}));
  auto half = SystemTools::HexToColor("00ff0080");
  ASSERT_TRUE(half);
  EXPECT_FLOAT_EQ(half->g, 1.0f);
  EXPECT_FLOAT_EQ(half->a, 128 / 255.0f);
  // Alpha only from exactly eight characters.
  auto seven = SystemTools::HexToColor("0000FF8");
  ASSERT_TRUE(seven);
  EXPECT_FLOAT_EQ(seven->a, 1.0f);
  EXPECT_FALSE(SystemTools::HexToColor("FFF"));
  EXPECT_FALSE(SystemTools::HexToColor("#FF000"));
  EXPECT_FALSE(SystemTools::HexToColor("GG0000"));
  EXPECT_FALSE(SystemTools::HexToColor("FF0000Z1"));
}

TEST(Colours, ColourTagsAreWrittenAndStripped) {
  // Channels are scaled by 255 and cut, and alpha is not written: 0.5 * 255 = 127.5 gives 7F, and
  // 0.3 * 255 = 76.5 gives 4C.
  EXPECT_EQ(OrvTool::FormatColorText({1, 0.5f, 0, 0.2f}, "hi"), "[FF7F00]hi[-]");
  EXPECT_EQ(OrvTool::FormatColorText({0.1f, 0.2f, 0.3f, 1}, "x"), "[19334C]x[-]");

  EXPECT_EQ(OrvTool::StripColorTags("[FF0000]Red[-] and [b]bold[/b]"), "Red and bold");
  // The match starts at the first bracket and ends at the nearest closing one, removing "[[a]" and
  // leaving the last bracket.
  EXPECT_EQ(OrvTool::StripColorTags("[[a]]"), "]");  // shortest match
  EXPECT_EQ(OrvTool::StripColorTags("open [ only"), "open [ only");
  EXPECT_EQ(OrvTool::StripColorTags("[a\nb]c"), "[a\nb]c");  // not across lines
  EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Log,
                                      "Original: [FF0000]Red[-] and [b]bold[/b], stripped: Red and bold"));
}

TEST(RomanNumerals, SubtractiveFormsAndRange) {
  // Outside 1 to 3999 the result is an empty text. 944 uses three subtractive pairs: CM, XL and
  // IV.
  const std::vector<std::pair<int, const char*>> cases = {
      {1, "I"},        {4, "IV"},         {9, "IX"},           {14, "XIV"}, {40, "XL"}, {90, "XC"}, {400, "CD"},
      {944, "CMXLIV"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {0, ""},     {-5, ""},   {4000, ""}};
  for (const auto& [n, text] : cases) EXPECT_EQ(OrvTool::ToRoman(n), text) << n;
}

TEST(ConvertExParsing, IntegersEmptyIsZeroMalformedIsAnError) {
  EXPECT_EQ(ConvertEx::ToInt32(""), 0);
  EXPECT_EQ(ConvertEx::ToInt32("42"), 42);
  EXPECT_EQ(ConvertEx::ToInt32(" -7 "), -7);
  EXPECT_EQ(ConvertEx::ToInt32("+5"), 5);
  EXPECT_EQ(ConvertEx::ToInt32("-2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(ConvertEx::ToInt32("2147483647", FormatProvider{',', '.'}), 2147483647);
  // Failure is an empty result, distinct from a parsed 0. Overflow by one, thousands separators
  // and a lone space all fail, although spaces around a number are accepted.
  for (const char* bad : {"2147483648", "1.5", "abc", "1,000", "-", " ", "12a"})
    EXPECT_FALSE(ConvertEx::ToInt32(bad)) << bad;
}

TEST(ConvertExParsing, FloatsThroughDoubleAndProviders) {
  EXPECT_EQ(ConvertEx::ToFloat(""), 0.0f);
  EXPECT_EQ(ConvertEx::ToFloat("1.5"), 1.5f);
  EXPECT_EQ(ConvertEx::ToFloat("0.1"), 0.1f);
  EXPECT_EQ(ConvertEx::ToFloat(" -2.5e3 "), -2500.0f);
  EXPECT_EQ(ConvertEx::ToFloat(".5"), 0.5f);
  EXPECT_EQ(ConvertEx::ToFloat("1,234.5"), 1234.5f);  // thousands separators are allowed
  // Text beyond the range of a double becomes infinity, and text too small for one becomes zero;
  // neither is an error.
  EXPECT_EQ(ConvertEx::ToFloat("1e400"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ConvertEx::ToFloat("-1e-400"), 0.0f);
  EXPECT_EQ(ConvertEx::ToFloat("Infinity"), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(*ConvertEx::ToFloat("NaN")));

  const FormatProvider comma{',', '.'};
  EXPECT_EQ(ConvertEx::ToFloat("1.234,5", comma), 1234.5f);
  EXPECT_EQ(ConvertEx::ToFloat("", comma), 0.0f);
  // With a decimal comma the dots are skipped wherever they stand among the digits, but a second
  // decimal sign, as in 1,5,5, is refused.
  EXPECT_EQ(ConvertEx::ToFloat("1.5.5", comma), 155.0f);  // dots are thousands here
  EXPECT_FALSE(ConvertEx::ToFloat("1,5,5", comma));

  for (const char* bad : {"x", ".", "1e", "1.2.3", ",5", "--1", "1 2"}) EXPECT_FALSE(ConvertEx::ToFloat(bad)) << bad;
}
