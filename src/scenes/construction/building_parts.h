#pragma once

#include "state/buildings/building_type.h"

namespace gridwright {

class SceneObject;

// Gives a building its rise, its wire point and its wires, as far as its family has them. Call it
// once the children "Socket A" and "Socket B" exist.
void AddConstructionParts(SceneObject& building, BuildingType type);

}  // namespace gridwright
