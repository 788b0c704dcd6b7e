#pragma once

#include "state/blocks/grid_coordinate.h"

// Where the lessons take place.
namespace gridwright::lesson_cells {

// What the first layout has put up.
inline constexpr GridCoordinate warehouse{0, 2};
inline constexpr GridCoordinate powerStation{-1, 0};
inline constexpr GridCoordinate subStation1{-1, -1};
inline constexpr GridCoordinate powerLine{0, -1};
inline constexpr GridCoordinate subStation2{1, -1};
inline constexpr GridCoordinate industry{1, 0};

// The wooded plots at the two ends of the chain that the player builds.
inline constexpr GridCoordinate newConsumer{-4, 0};
inline constexpr GridCoordinate newPowerStation{-7, 0};

}  // namespace gridwright::lesson_cells
