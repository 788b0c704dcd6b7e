#pragma once

#include "platform/scene/component.h"
#include "state/blocks/grid_coordinate.h"
#include "state/saves/saved_maps.h"

namespace gridwright {

class IndividualBlock;
class WareHouseData;

// The stock registry: one saved record for the block of every warehouse and power station.
class WareHouseManager final : public Component {
 public:
  void SetUp() override;

  // Null where there is none.
  const StockRecord* RecordAt(GridCoordinate coordinate) const;
  void AddIndivWarehouseDataToDict(GridCoordinate coordinate, StockRecord warehouseData);

  // Saves the records as they are.
  void WareHouseDataChangedEvent();

  // For a removed warehouse or power station: drops its record. An upgrade keeps the record, from
  // which the rebuilt building takes its stock and power level.
  void WarehouseDeleted(const IndividualBlock& block);

  // Has every warehouse write its record afresh.
  void GetAllWarehousesInGame();

 private:
  WareHouseData* data = nullptr;
};

}  // namespace gridwright
