/*
 * A plain value of four float channels, with the byte conversion and linear blend that other
 * shades are built from.
 */
#pragma once

#include <optional>
#include <string_view>

namespace gridwright {

// Red, green, blue and opacity, each from 0 to 1.
struct Colour {
  // A default Colour is opaque white.
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Colour FromBytes(int red, int green, int blue, int alpha = 255) {
    // Nothing is clamped, so bytes outside 0 to 255 give channels outside 0 to 1.
    return {static_cast<float>(red) / 255, static_cast<float>(green) / 255,
            static_cast<float>(blue) / 255, static_cast<float>(alpha) / 255};
  }
  // Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Colour> Parse(std::string_view text);

  constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Compares floats exactly, so nearly equal blends count as different.
  bool operator==(const Colour&) const = default;
};

// Blends opacity too; to keep it, give both colours the same alpha. A share of 0 gives from and 1
// gives to, and values beyond those extrapolate.
constexpr Colour Mix(Colour from, Colour to, float share) {
  return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share,
          from.b + (to.b - from.b) * share, from.a + (to.a - from.a) * share};
}

}  // namespace gridwright
