#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace gridwright {

// World units from one block's centre to the next.
inline constexpr int blockSize = 10;

// A cell of the grid. Block (x, y) stands at world (10x, 0, 10y). Ordered by x, then y.
struct GridCoordinate {
  int x = 0;
  int y = 0;

  friend constexpr auto operator<=>(GridCoordinate, GridCoordinate) = default;
  friend constexpr GridCoordinate operator+(GridCoordinate a, GridCoordinate b) {
    return {a.x + b.x, a.y + b.y};
  }
  friend constexpr GridCoordinate operator-(GridCoordinate a, GridCoordinate b) {
    return {a.x - b.x, a.y - b.y};
  }
};

// Steps to the four cells that share an edge with a cell. Every neighbour search uses this order.
inline constexpr std::array<GridCoordinate, 4> edgeSteps{{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};

// "x,y"
std::string BlockName(GridCoordinate coordinate);

// Reads a block's name ("3,-2") or a building's ("PowerLine_3,-2"); nothing for any other text.
std::optional<GridCoordinate> CoordinateFromName(std::string_view name);

}  // namespace gridwright
