/*
 * Breaks parsed letters into lines, gives each letter a pen position and hands them to a Painting
 * as glyph marks. LayOutText and FitText both parse the text and call LayOut, which cuts off lines
 * with LineLength, stacks them with AddLine and aligns them last, once the widest line is known.
 * FitText repeats this at smaller sizes. Positions are in reference pixels with y up, so lines lie
 * at negative y until DrawText scales and places them.
 */
#include "platform/controls/text/text_layout.h"

#include <algorithm>
#include <span>

#include "platform/controls/painting.h"
#include "platform/controls/text/font.h"

namespace gridwright::ui {
namespace {

// Keeps a text that was measured at some width from wrapping at that width.
constexpr float tolerance = 0.5F;

bool IsBlank(const Letter& letter) { return letter.character <= U' '; }

float WidthOf(const Letter& letter) {
  if (letter.character == U'\n') return 0;
  const float advance = Advance(std::max(letter.character, U' '));
  return (advance + (letter.isBold ? boldSpread : 0)) * letter.size;
}

// How many of the letters go on one line, with the blanks that end it.
std::size_t LineLength(std::span<const Letter> letters, float width, bool& splitsWord) {
  // With letters and blanks 30 wide and a width of 100, "ab cde" overflows at "c" (120) and breaks
  // after the blank, giving 3. "abcde" overflows at "d" and also gives 3, but splits the word.
  float x = 0;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].character == U'\n') return i + 1;
    x += WidthOf(letters[i]);
    // Blanks never cause a break, so those at the end of a line may hang past the width.
    if (IsBlank(letters[i])) {
      lastBreak = i + 1;
    } else if (width > 0 && x > width + tolerance && i > 0) {
      // This is reached only from the second letter on: a line takes at least one letter, however
      // wide, or LayOut would never get to the end.
      splitsWord |= lastBreak == 0;
      return lastBreak > 0 ? lastBreak : i;
    }
  }
  return letters.size();
}

struct TextLine {
  std::span<Letter> letters;
  float width = 0;
};

// Sets a line under those already laid out, from x = 0.
TextLine AddLine(std::span<Letter> letters, TextLayout& layout) {
  const float size =
      letters.empty() ? layout.textSize : std::ranges::max(letters, {}, &Letter::size).size;
  TextLine line{letters};
  // The baseline lies 0.95 of the size below the line's top, which centres the capitals: at size
  // 100 there are 25 above them, 70 of capital and 25 below.
  layout.end = {0, -layout.size.y - size * (lineHeight + capitalHeight) / 2};
  for (Letter& letter : letters) {
    letter.pen = layout.end;
    layout.end.x += WidthOf(letter);
    // Blanks at the end move the pen but do not count towards the width, so they do not disturb
    // the alignment.
    if (!IsBlank(letter)) line.width = layout.end.x;
  }
  layout.size = {std::max(layout.size.x, line.width), layout.size.y + size * lineHeight};
  ++layout.lineCount;
  return line;
}

TextLayout LayOut(std::vector<Letter> letters, const TextStyle& style, float width, float size) {
  TextLayout layout{.letters = std::move(letters), .textSize = size};
  // Sizes set by tags shrink in proportion: a 64 in a style of 32 becomes 32 when the text is laid
  // out at 16.
  for (Letter& letter : layout.letters) letter.size *= size / style.size;

  std::vector<TextLine> lines;
  for (std::span rest(layout.letters); !rest.empty();) {
    const std::size_t length = LineLength(rest, style.wraps ? width : 0, layout.splitsWord);
    lines.push_back(AddLine(rest.first(length), layout));
    rest = rest.subspan(length);
  }
  if (lines.empty()) return layout;
  // A final newline opens an empty line, so that `end` stands there and not behind the last
  // letter.
  if (layout.letters.back().character == U'\n') lines.push_back(AddLine({}, layout));

  const auto indent = [&](const TextLine& line) {
    return (layout.size.x - line.width) * ShareOf(style.align);
  };
  for (const TextLine& line : lines) {
    for (Letter& letter : line.letters) letter.pen.x += indent(line);
  }
  layout.end.x += indent(lines.back());
  return layout;
}

}  // namespace

bool TextLayout::Fits(Vec2 room) const {
  // The air above the first line and below the last needs no room.
  const float air = (lineHeight - 1) * textSize;
  // A single line of size 50 is 60 high, yet it fits into a height of 50.
  return size.x <= room.x + tolerance && size.y - air <= room.y + tolerance;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, float width) {
  return LayOut(ParseText(text, style), style, width, style.size);
}

TextLayout FitText(std::string_view text, const TextStyle& style, Vec2 room) {
  constexpr float step = 0.94F;
  const std::vector<Letter> letters = ParseText(text, style);
  // LayOut multiplies the letters' sizes, so each try gets a fresh copy of the parsed ones.
  TextLayout layout = LayOut(letters, style, room.x, style.size);
  while (style.smallestSize > 0 && layout.textSize > style.smallestSize &&
         (layout.splitsWord || !layout.Fits(room))) {
    // From 50 the sizes go to 47, then 44.18 and so on. Stopping exactly at the smallest size ends
    // the loop, even if the text still does not fit.
    layout = LayOut(letters, style, room.x, std::max(layout.textSize * step, style.smallestSize));
  }
  return layout;
}

void DrawText(const TextLayout& layout, const TextStyle& style, Vec2 corner, const Placed& placed,
              Painting& painting) {
  const auto draw = [&](const Letter& letter, float outline, Vec2 offset, Colour colour) {
    if (IsBlank(letter)) return;
    const Vec2 pen = corner + (letter.pen + offset) * placed.scale;
    const float spread = outline + (letter.isBold ? boldSpread * letter.size : 0);
    painting.Add(placed,
                 GlyphStyle{letter.character, letter.size * placed.scale, spread * placed.scale},
                 {pen, pen}, colour);
  };
  if (style.outline > 0 && !placed.isInteractable) {
    // Faded letters would let their own outline show through.
    for (const Letter& letter : layout.letters) {
      draw(letter, 0, {0, 0}, style.outlineColour.WithAlpha(letter.colour.a));
    }
    return;
  }
  if (style.outline > 0) {
    // A little lower than its letter, the outline doubles as a shadow.
    const Colour colour = style.outlineColour.WithAlpha(style.outlineColour.a * style.colour.a);
    // All outlines are drawn before the first letter, so that none covers its neighbour.
    for (const Letter& letter : layout.letters) {
      draw(letter, style.outline, {0, -style.outline / 3}, colour);
    }
  }
  for (const Letter& letter : layout.letters) draw(letter, 0, {0, 0}, letter.colour);
}

}  // namespace gridwright::ui
