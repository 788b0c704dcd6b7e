/*
 * Scans a square of blocks centred on the site and collects those flagged as holding a warehouse.
 */
#include "network/routes/warehouse_range.h"

#include "interface/messages/dialogue_box_handler.h"
#include "interface/messages/dialogues_data.h"
#include "state/blocks/individual_block.h"

namespace gridwright {

std::vector<IndividualBlock*>
BuildingToWareHouseDataCalculator::FindMyWarehouseNeighboursInRangeTimeManaged(
    const IndividualBlock& site) const {
  // A limit of 40 gives offsets from -20 to 20, both included, so the site's own block is looked
  // at too. Halving drops a remainder: 41 reaches no further.
  const int reach = maxAllowedLimitForWarehouse / 2;
  std::vector<IndividualBlock*> warehouses;
  for (int x = -reach; x <= reach; ++x) {
    for (int y = -reach; y <= reach; ++y) {
      IndividualBlock* const block = site.Neighbour({x, y});
      if (block != nullptr && block->thisBlockData.hasWarehouse) warehouses.push_back(block);
    }
  }
  return warehouses;
}

void BuildingToWareHouseDataCalculator::WarehouseNotFoundNearByEvent() {
  ShowMessage(DialoguesData::Get().noWarehouseFoundNearByText);
}

}  // namespace gridwright
