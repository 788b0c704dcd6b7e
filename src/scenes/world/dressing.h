#pragma once

#include "platform/models/mesh.h"
#include "state/blocks/grid_coordinate.h"

namespace gridwright {

// All that stands on a cell for good, around its centre: woods, houses, lamps, grass and flowers.
Mesh DressingOf(GridCoordinate cell);

}  // namespace gridwright
