#pragma once

#include "platform/models/mesh_builder.h"
#include "state/blocks/grid_coordinate.h"

namespace gridwright {

inline constexpr float pavementHeight = 0.14F;

// A road cell around its centre: asphalt, kerbs, pavements and markings that fit its neighbours.
void AddRoad(MeshBuilder& builder, GridCoordinate cell);

}  // namespace gridwright
