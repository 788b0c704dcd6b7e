#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gridwright {

// Pixels in memory: red, green, blue and opacity, a byte each, from the top row down.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// The colours come multiplied by their opacity, as they are blended. Nothing for a broken file.
std::optional<Bitmap> DecodePng(std::span<const std::uint8_t> bytes);
// The same for an SVG file, drawn as large as fits a square of `size` pixels.
std::optional<Bitmap> DecodeSvg(std::string_view text, int size);
// The bytes of a PNG file; none if that failed.
std::string EncodePng(const Bitmap& bitmap);
// False if the file could not be written.
bool WritePng(const Bitmap& bitmap, const std::string& path);

}  // namespace gridwright
