#pragma once

#include "platform/models/mesh.h"
#include "state/blocks/grid_coordinate.h"

namespace gridwright {

// The flat surface of a cell around its centre. Its colour tells what may be built there.
Mesh GroundOf(GridCoordinate cell);

}  // namespace gridwright
