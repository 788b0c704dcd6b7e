#pragma once

#include <string>

#include "platform/scene/scene.h"
#include "state/buildings/building_type.h"

namespace gridwright {

// The template of any of the 25 types that can be built; spawn it in a block's building slot.
// Throws std::out_of_range for another type. The first children are:
//
//   power station, warehouse            the information panel
//   substation, pole, consumer station  "Socket A" and "Socket B"
//   consumer building                   "Model" and the consumer panel
Template BuildingTemplate(BuildingType type);

// The name of its model, also for pictures in menus.
std::string BuildingModelName(BuildingType type);

}  // namespace gridwright
