#pragma once

#include <string>
#include <vector>

#include "state/saves/block_to_save.h"
#include "state/saves/ordered_map.h"
#include "state/saves/vector2_serialized.h"

namespace gridwright {

struct HealthRecord {
  int health = 0;
  int powerReserve = 0;

  bool operator==(const HealthRecord&) const = default;
};

// What a warehouse (building material) or a power station (coal) holds.
struct StockRecord {
  int totalCapacity = 0;
  int currentStock = 0;
  int powerLevel = 0;  // 0 for a warehouse.

  bool operator==(const StockRecord&) const = default;
};

// The six maps that are saved, one to a file. The live stores keep these very types.
using BlockMap = CoordinateMap<BlockToSave>;
using TreesMap = CoordinateMap<bool>;    // True while trees stand on the block.
using ConsumerMap = CoordinateMap<int>;  // The `BuildingType` number of the consumer building.
using ChainNamesMap = OrderedMap<int, std::vector<std::string>>;  // Names in placement order.
using HealthMap = CoordinateMap<HealthRecord>;
using StockMap = CoordinateMap<StockRecord>;

}  // namespace gridwright
