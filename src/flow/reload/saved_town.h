#pragma once

#include <optional>
#include <vector>

#include "state/blocks/grid_coordinate.h"
#include "state/buildings/building_type.h"
#include "state/saves/saved_maps.h"

namespace gridwright {

struct SavedBuilding {
  GridCoordinate cell;
  BuildingType type = BuildingType::Null;
  // None for a consumer building, and for a building that the chain lists have lost.
  std::optional<int> chain;
  // Where the block's record names it.
  std::optional<GridCoordinate> predecessor;
};

// The buildings that the saved maps hold between them, in the order to rebuild them: consumer
// buildings, then chain after chain in placement order, then those that only the block records
// know. What a missing map leaves open is made up: a level from the capacity, and an industry.
std::vector<SavedBuilding> SavedBuildings(const ChainNamesMap& chains, const BlockMap& blocks,
                                          const ConsumerMap& consumers, const StockMap& stocks);

}  // namespace gridwright
