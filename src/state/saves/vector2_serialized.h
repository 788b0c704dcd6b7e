#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "state/blocks/grid_coordinate.h"
#include "state/saves/ordered_map.h"

namespace gridwright {

// A block's grid coordinate as the stores and the save files key it: two whole numbers as floats.
struct Vector2Serialized {
  constexpr Vector2Serialized() = default;
  constexpr Vector2Serialized(float gridX, float gridY) : x(gridX), y(gridY) {}
  constexpr Vector2Serialized(int gridX, int gridY)
      : x(static_cast<float>(gridX)), y(static_cast<float>(gridY)) {}

  // From any float or integer vector with an `x` and a `y`.
  template <class Vector>
  static constexpr Vector2Serialized Of(const Vector& cell) {
    return {cell.x, cell.y};
  }

  constexpr GridCoordinate Cell() const { return {GridX(), GridY()}; }
  constexpr int GridX() const { return static_cast<int>(x); }
  constexpr int GridY() const { return static_cast<int>(y); }

  // Whole numbers, small enough to calculate with. Only a damaged file holds anything else.
  bool IsPlausible() const;

  constexpr bool operator==(const Vector2Serialized&) const = default;

  float x = 0;
  float y = 0;
};

// The hash of a coordinate. Both zeros hash alike, because they compare equal.
struct Vector2SerComparer {
  static constexpr std::uint32_t Hash(float value) {
    return value == 0 ? 0 : std::bit_cast<std::uint32_t>(value);
  }
  constexpr std::size_t operator()(Vector2Serialized coordinate) const {
    return Hash(coordinate.x) ^ Hash(coordinate.y);
  }
};

template <class Value>
using CoordinateMap = OrderedMap<Vector2Serialized, Value, Vector2SerComparer>;

// The coordinate in a building's name: "PowerLine_3,-4" gives (3, -4). Nothing for any other text.
std::optional<Vector2Serialized> CoordinateFromBuildingName(std::string_view name);

}  // namespace gridwright
