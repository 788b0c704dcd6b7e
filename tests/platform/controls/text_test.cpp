/*
 * Follows a text from its markup to its lines. Parsing turns tags into a style per letter and
 * leaves out the tags it knows, and the layout then breaks the letters at a width or shrinks them
 * to fit a box. A width of 0 sets no limit, which the tests use to measure the natural width of a
 * text first and derive their limits from it.
 */
#include <gtest/gtest.h>

#include "platform/controls/text/text_layout.h"

namespace gridwright::ui {
namespace {

TEST(Text, TagsAreHiddenAlsoWhileTheyAreBeingTyped) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a <b>b</b> <color=#ff0000>c</color> <size=50%>d</size>", "a b c d"},
      {"pay <col", "pay "},
      {"pay <color=#ff", "pay "},
      {"1 < 2 > 0", "1 < 2 > 0"},
      {"<i>x</i>", "<i>x</i>"},
      {"<color=nope>x</color></color></size>", "<color=nope>x"},
      {"<size=-4>x", "<size=-4>x"},
      {"<b><lt>b><lt>lt></b><lt>", "<b><lt><"},
  };
  // Escaping must bring back any of these texts as typed, tags included. The letters can be
  // compared with the bytes of the plain text only because the cases are ASCII. In the last case
  // <lt> stands for a single <, and the result is not read as a tag again.
  for (const auto& [text, plain] : cases) {
    EXPECT_EQ(PlainText(text), plain);
    EXPECT_EQ(PlainText(Escaped(text)), text);
    EXPECT_EQ(ParseText(text, {}).size(), plain.size()) << text;
  }
  EXPECT_EQ(ParseText("<b>x", {.markup = Markup::Literal}).size(), 4);
}

TEST(Text, NestedTagsGiveBackTheOuterStyle) {
  // Three letters from seven bytes. The middle one is 200% of 20 = 40, and the closing tags bring
  // back red, 20 and plain for the last.
  const auto letters =
      ParseText("<color=#ff0000>é<color=#0000ff><size=200%><b>€</b></size></color>c", {.size = 20});
  ASSERT_EQ(letters.size(), 3);
  EXPECT_EQ(letters[1].character, U'€');
  EXPECT_EQ(letters[1].colour, (Colour{0, 0, 1}));
  EXPECT_EQ(letters[1].size, 40);
  EXPECT_TRUE(letters[1].isBold);
  EXPECT_EQ(letters[2].colour, (Colour{1, 0, 0}));
  EXPECT_EQ(letters[2].size, 20);
  EXPECT_FALSE(letters[2].isBold);
}

TEST(Text, WrapsBetweenWordsAndSplitsOnlyAWordThatCannotFit) {
  const float width = LayOutText("power station", {}, 0).size.x;
  const std::pair<std::string_view, int> cases[] = {
      {"", 0},
      {"power station", 1},
      {"power station power station", 2},
      {"a\n\nb", 3},
      {"powerstationpowerstation", 2},
  };
  // An empty text has no line, but an empty line between two breaks counts.
  for (const auto& [text, lines] : cases) {
    const TextLayout layout = LayOutText(text, {}, width);
    EXPECT_EQ(layout.lineCount, lines) << text;
    EXPECT_LE(layout.size.x, width + 1) << text;
  }
  // No letter fits a width of 1, yet each line takes one, so the layout still comes to an end.
  EXPECT_EQ(LayOutText("abc", {}, 1).lineCount, 3);
}

TEST(Text, ShrinksRatherThanSplitAWordButNotBelowItsLimit) {
  const TextStyle style{.size = 40, .smallestSize = 20};
  const float width = LayOutText("Warehouse", style, 0).size.x;
  const TextLayout shrunk = FitText("Warehouse", style, {width * 0.7F, 500});
  EXPECT_EQ(shrunk.lineCount, 1);
  // 0.7 * 40 = 28 is the largest size that could fit; the tolerance leaves room for how finely
  // sizes are tried. In the tiny box the size stops at 20 even though the word does not fit.
  EXPECT_NEAR(shrunk.textSize, 27, 2);
  EXPECT_EQ(FitText("Warehouse", style, {10, 10}).textSize, 20);
}

// Digits must be equally wide, or a running clock would shift with each second.
TEST(Text, ACountdownKeepsItsWidth) {
  EXPECT_EQ(LayOutText("11:11", {}, 0).size, LayOutText("08:40", {}, 0).size);
}

}  // namespace
}  // namespace gridwright::ui
