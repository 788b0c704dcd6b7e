#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace gridwright::ui {

// Measures of the game's one typeface, as fractions of the text size.
inline constexpr float lineHeight = 1.2F;
inline constexpr float capitalHeight = 0.7F;
inline constexpr float boldSpread = 0.022F;

// How far the pen moves after a character. All digits are equally wide, so countdowns stand still.
float Advance(char32_t character);

struct GlyphStyle {
  char32_t character = 0;
  float size = 0;    // Screen pixels.
  float spread = 0;  // Pixels by which the shape grows on every side.
  float shift = 0;   // Fraction of a pixel by which the pen stands to the right.

  auto operator<=>(const GlyphStyle&) const = default;
};

struct GlyphBitmap {
  int left = 0;  // From the pen to the upper left corner, y up.
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // Top row first.
};

GlyphBitmap RasterizeGlyph(const GlyphStyle& style);

}  // namespace gridwright::ui
