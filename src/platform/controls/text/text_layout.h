#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/layout/arrangement.h"
#include "platform/core/colour.h"

namespace gridwright::ui {

class Painting;

enum class Markup {
  // Understands <b>, <color=#rrggbb> (or a plain colour's name) and <size=40> (or 120%), each with
  // its closing tag. A tag cut short by the text's end is hidden, so text can be typed out.
  Rich,
  // Every character is shown: for whatever the player wrote.
  Literal
};

// Sizes are in reference pixels.
struct TextStyle {
  float size = 32;
  Colour colour{0, 0, 0};
  Align align = Align::Centre;
  Align verticalAlign = Align::Centre;
  Markup markup = Markup::Rich;
  bool wraps = true;
  // Text too large for its frame shrinks, but not below this size. 0 never shrinks.
  float smallestSize = 0;
  float outline = 0;
  Colour outlineColour{0, 0, 0};
};

struct Letter {
  char32_t character = 0;
  float size = 0;
  Colour colour;
  bool isBold = false;
  Vec2 pen{};  // From the upper left corner of the text, y up.
};

std::vector<Letter> ParseText(std::string_view text, const TextStyle& style);
// Rich text without its tags.
std::string PlainText(std::string_view text);
// Rich text that shows `text` as it stands: each "<" becomes the tag <lt>.
std::string Escaped(std::string_view text);

struct TextLayout {
  std::vector<Letter> letters;
  Vec2 size{};
  Vec2 end{};  // The pen after the last letter.
  int lineCount = 0;
  bool splitsWord = false;
  float textSize = 0;  // The style's size after shrinking.

  bool Fits(Vec2 room) const;
};

// Breaks lines at `width`, unless that is 0.
TextLayout LayOutText(std::string_view text, const TextStyle& style, float width);
// The same, shrunk to fit as far as the style allows.
TextLayout FitText(std::string_view text, const TextStyle& style, Vec2 room);

// `corner` is the text's upper left corner in screen pixels.
void DrawText(const TextLayout& layout, const TextStyle& style, Vec2 corner, const Placed& placed,
              Painting& painting);

}  // namespace gridwright::ui
