/*
 * Reads and writes the stock records in WareHouseData, keyed by block coordinates. SetUp must run
 * before anything else here, as it finds that store. Each write or removal is followed by the
 * change event.
 */
#include "network/stock/warehouse_manager.h"

#include "network/stock/stock_holder.h"
#include "platform/scene/scene.h"
#include "state/blocks/individual_block.h"
#include "state/stores/warehouse_data.h"

namespace gridwright {

void WareHouseManager::SetUp() { data = &Find<WareHouseData>(); }

const StockRecord* WareHouseManager::RecordAt(GridCoordinate coordinate) const {
  return data->indivWareHouseDataDict.Find(Vector2Serialized::Of(coordinate));
}

void WareHouseManager::AddIndivWarehouseDataToDict(GridCoordinate coordinate,
                                                   StockRecord warehouseData) {
  data->indivWareHouseDataDict.Set(Vector2Serialized::Of(coordinate), warehouseData);
  WareHouseDataChangedEvent();
}

void WareHouseManager::WareHouseDataChangedEvent() { data->OnWareHouseDataChanged.Raise(); }

void WareHouseManager::WarehouseDeleted(const IndividualBlock& block) {
  data->indivWareHouseDataDict.Erase(Vector2Serialized::Of(block.Coordinates()));
  WareHouseDataChangedEvent();
}

void WareHouseManager::GetAllWarehousesInGame() {
  for (auto* holder : FindAll<IndividualWareHousePowerstationStatus>()) {
    // Each holder writes its own record, so the event is raised once for each warehouse. One whose
    // building is doomed writes nothing.
    if (!holder->IsPowerHouse()) holder->UpdateWarehouseDataAndCalltoSaveInDict();
  }
}

}  // namespace gridwright
