#pragma once

#include <vector>

#include "state/blocks/grid_coordinate.h"
#include "state/buildings/building_type.h"
#include "state/economy/pay.h"
#include "state/ranks/ranks.h"

namespace gridwright {

// One purchase. A power station above level 1 stands for the upgrade of its chain.
struct Wish {
  bool IsUpgrade() const { return LevelOf(type) > 1; }
  bool IsFulfilled() const;

  BuildingType type = BuildingType::Null;
  GridCoordinate cell;
  // From which on there is land for it, and for all that must come before it.
  Ranks rank = Ranks::Trainee;
};

// What a sensible player adds to the tutorial's town, most wanted first.
std::vector<Wish> TownPlan();

}  // namespace gridwright
