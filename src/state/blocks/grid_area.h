#pragma once

#include <cstddef>

#include "state/blocks/grid_coordinate.h"

namespace gridwright {

// A rectangle of cells. Both corners belong to it.
struct GridArea {
  GridCoordinate min;
  GridCoordinate max;

  constexpr bool Contains(GridCoordinate cell) const {
    return cell.x >= min.x && cell.x <= max.x && cell.y >= min.y && cell.y <= max.y;
  }
  constexpr int Columns() const { return max.x - min.x + 1; }
  constexpr int Rows() const { return max.y - min.y + 1; }
  constexpr std::size_t CellCount() const { return IndexOf(max) + 1; }

  // Numbers the area's cells row by row, for tables with one entry a cell.
  constexpr std::size_t IndexOf(GridCoordinate cell) const {
    const int index = (cell.y - min.y) * Columns() + cell.x - min.x;
    return static_cast<std::size_t>(index);
  }
  constexpr GridCoordinate CellAt(std::size_t index) const {
    const int number = static_cast<int>(index);
    return {min.x + number % Columns(), min.y + number / Columns()};
  }

  constexpr GridArea Grown(int margin) const {
    return {min - GridCoordinate{margin, margin}, max + GridCoordinate{margin, margin}};
  }

  friend constexpr bool operator==(GridArea, GridArea) = default;
};

}  // namespace gridwright
