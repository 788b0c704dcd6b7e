#pragma once

#include <vector>

#include "platform/core/random.h"
#include "state/blocks/grid_coordinate.h"
#include "state/buildings/building_type.h"

namespace gridwright {

struct BuildingPlan {
  BuildingType type;
  GridCoordinate cell;
  int weight;
};

// What could be built now, once any trees are cleared. What brings a chain nearer to a consumer
// weighs most.
std::vector<BuildingPlan> BuildingPlans(RandomSequence& dice);

}  // namespace gridwright
