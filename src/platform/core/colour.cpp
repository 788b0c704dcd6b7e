/*
 * Packs hexadecimal digits into 32 bits with red highest, then splits them into channels;
 * malformed text gives an empty result.
 */
#include "platform/core/colour.h"

#include <charconv>
#include <cstdint>

namespace gridwright {

std::optional<Colour> Colour::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
  std::uint32_t value = 0;
  const char* const end = text.data() + text.size();
  // Parsing stops at the first character that is not a hexadecimal digit, so stopping early means
  // bad input.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // Six digits get full opacity: "#ff8000" becomes 0xff8000ff.
  if (text.size() == 7) value = value << 8U | 0xffU;
  const auto byte = [value](unsigned shift) { return static_cast<int>(value >> shift & 0xffU); };
  return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

}  // namespace gridwright
