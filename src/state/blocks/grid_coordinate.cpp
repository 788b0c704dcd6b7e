/*
 * Turns coordinates into names and back. Reading is strict: a name gives a coordinate only if both
 * halves are whole numbers with nothing left over.
 */
#include "state/blocks/grid_coordinate.h"

#include <charconv>
#include <memory>

namespace gridwright {
namespace {

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* end = std::to_address(text.end());
  const auto result = std::from_chars(std::to_address(text.begin()), end, value);
  // from_chars stops at the first character that does not fit, so "3a" is caught by the end
  // pointer. Empty or overflowing text sets the error code.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::string BlockName(GridCoordinate coordinate) {
  return std::to_string(coordinate.x) + ',' + std::to_string(coordinate.y);
}

std::optional<GridCoordinate> CoordinateFromName(std::string_view name) {
  // "PowerLine_3,-2" becomes "3,-2"; a name without an underscore is read as it stands.
  if (const auto prefixEnd = name.find('_'); prefixEnd != std::string_view::npos) {
    name.remove_prefix(prefixEnd + 1);
  }
  const auto comma = name.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = WholeNumber(name.substr(0, comma));
  const auto y = WholeNumber(name.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return GridCoordinate{*x, *y};
}

}  // namespace gridwright
