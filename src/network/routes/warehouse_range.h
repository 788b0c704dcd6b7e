#pragma once

#include <vector>

namespace gridwright {

class IndividualBlock;

// Finds the warehouses that may supply a site.
struct BuildingToWareHouseDataCalculator {
  // The blocks that hold a warehouse, busy and empty ones too, ordered by x and then by y.
  std::vector<IndividualBlock*> FindMyWarehouseNeighboursInRangeTimeManaged(
      const IndividualBlock& site) const;
  // Tells the player that there is none.
  static void WarehouseNotFoundNearByEvent();

  // The side of the service square around the site, in blocks.
  int maxAllowedLimitForWarehouse = 40;
};

}  // namespace gridwright
