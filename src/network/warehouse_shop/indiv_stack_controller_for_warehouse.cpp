/*
 * Fills one entry of the warehouse list and keeps it current. Name, level and picture are written
 * once, when the entry is given its warehouse; stock, capacity, highlight and countdown are
 * rewritten whenever the warehouse or the shop reports a change.
 */
#include "network/warehouse_shop/indiv_stack_controller_for_warehouse.h"

#include <string>

#include "network/stock/stock_holder.h"
#include "network/warehouse_shop/warehouse_shop.h"
#include "platform/controls/widgets/image.h"
#include "platform/controls/widgets/label.h"
#include "state/buildings/building_data.h"

namespace gridwright {

void IndivStackControllerForWarehouse::ChangeWholeWarehouseData(
    IndividualWareHousePowerstationStatus& warehouse) {
  individualWareHouseStatus = warehouse;
  Object().SetName(warehouse.Object().Name());
  nameText->SetText(Object().Name());
  const int level = warehouse.Object().Get<BuildingData>().myLevel;
  levelText->SetText("Level " + std::to_string(level));
  // Level 1 takes image 0. A level outside 1 to 3 makes at() throw.
  warehouseImageUI->texture = levelImages.at(level - 1);

  warehouse.OnChanged.Subscribe(*this, [this] { SetDataToStack(); });
  Find<WareHouseShop>().OnChanged.Subscribe(*this, [this] { SetDataToStack(); });
  SetDataToStack();
}

void IndivStackControllerForWarehouse::SelectCurrentWareHouse() const {
  Find<WareHouseShop>().SelectGameobjectWarehouseForDataChange(individualWareHouseStatus.Get());
}

void IndivStackControllerForWarehouse::SetDataToStack() const {
  const auto* const warehouse = individualWareHouseStatus.Get();
  // The shop can still raise its event once the warehouse has gone; the entry then keeps its last
  // figures.
  if (warehouse == nullptr) return;
  totalCapacityText->SetText(std::to_string(warehouse->totalCapacity));
  currentStockText->SetText(std::to_string(warehouse->currentStock));
  fillBar->fill = warehouse->FilledShare();

  const auto& shop = Find<WareHouseShop>();
  const bool isSelected = shop.Selected() == warehouse;
  highlighterImage->SetActive(isSelected);
  // The shop has a single wait time, which every entry writes to its label, so the counter must be
  // hidden on those not selected.
  counterView->SetActive(isSelected && shop.GetCurrentWaitTime() > 0);
  buyingAndUpgradingProcessCounterUItext->SetText(std::to_string(shop.GetCurrentWaitTime()));
}

}  // namespace gridwright
