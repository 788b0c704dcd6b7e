#include "state/saves/vector2_serialized.h"

#include <charconv>

namespace gridwright {
namespace {

// Sixteen bits are ample for any map, and every such number is exact as a float.
std::optional<int> ParseGridNumber(std::string_view text) {
  std::int16_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<Vector2Serialized> CoordinateFromBuildingName(std::string_view name) {
  const std::size_t underscore = name.find('_');
  const std::size_t comma = name.find(',', underscore);
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = ParseGridNumber(name.substr(underscore + 1, comma - underscore - 1));
  const auto y = ParseGridNumber(name.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return Vector2Serialized(*x, *y);
}

}  // namespace gridwright
