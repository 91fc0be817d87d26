/*
 * Checks that text with colour tags is cut into spans, each with its own optional colour, and that
 * PlainText drops only the tags that were understood.
 */
#include <gtest/gtest.h>

#include "platform/RichText.h"

using platform::ParseRichText;
using platform::PlainText;

TEST(RichText, ColourTagsSplitTheTextAndAnythingElseStaysAsWritten) {
  auto spans = ParseRichText("Box Upgrade <color=#ff0000>4</color>!");
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].text, "Box Upgrade ");
  EXPECT_FALSE(spans[0].color);
  EXPECT_EQ(spans[1].text, "4");
  ASSERT_TRUE(spans[1].color);
  // Six digits give full opacity.
  EXPECT_EQ(*spans[1].color, (platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(spans[2].text, "!");

  struct Case {
    const char* in;
    const char* plain;
  };
  // An empty pair vanishes and eight digits are accepted, but a named colour or an unclosed tag
  // stays as literal text.
  for (auto c : {Case{"Box Speed <color=#ff0000></color>", "Box Speed "}, Case{"a <b>c</b>", "a <b>c</b>"},
                 Case{"<color=red>x</color>", "<color=red>x</color>"}, Case{"<color=#00ff00>open", "<color=#00ff00>open"},
                 Case{"<color=#11223344>half</color>", "half"}})
    EXPECT_EQ(PlainText(c.in), c.plain) << c.in;
}
