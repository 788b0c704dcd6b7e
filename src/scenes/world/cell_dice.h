#pragma once

#include <cstdint>

#include "platform/core/random.h"
#include "state/blocks/grid_coordinate.h"

namespace gridwright {

// Random numbers that depend on nothing but the cell, so that the land looks the same on every
// launch, in whatever order its pieces come into view.
inline RandomSequence CellDice(GridCoordinate cell) {
  const auto half = [](int number) { return std::uint64_t{static_cast<std::uint32_t>(number)}; };
  return RandomSequence(half(cell.x) << 32U | half(cell.y));
}

}  // namespace gridwright
