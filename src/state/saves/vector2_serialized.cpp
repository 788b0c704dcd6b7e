/*
 * Decides which coordinates can be a block's and applies that test to coordinates read from names.
 */
#include "state/saves/vector2_serialized.h"

#include <cmath>

namespace gridwright {

bool Vector2Serialized::IsPlausible() const {
  constexpr float limit = 10000;
  // NaN fails the limit test too; -10000 passes, 2.5 does not.
  return std::abs(x) <= limit && std::abs(y) <= limit && std::trunc(x) == x && std::trunc(y) == y;
}

std::optional<Vector2Serialized> CoordinateFromBuildingName(std::string_view name) {
  const auto cell = CoordinateFromName(name);
  if (!cell || !Vector2Serialized::Of(*cell).IsPlausible()) return std::nullopt;
  return Vector2Serialized::Of(*cell);
}

}  // namespace gridwright
