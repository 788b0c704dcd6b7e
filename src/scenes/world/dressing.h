#pragma once

#include "platform/models/mesh.h"
#include "state/blocks/grid_coordinate.h"

namespace gridwright {

// All that stands on a cell for good, around its centre: woods, houses, lamps, grass and flowers.
Mesh DressingOf(GridCoordinate cell);
// What the expanded map shows of the houses, schools and hospitals, which it sees without their
// dressing: their roofs, flat on the ground. Empty elsewhere.
Mesh TownPlanOf(GridCoordinate cell);

}  // namespace gridwright
