/*
 * Decides whether a purchase can go through, and carries it out. Check tests the balance and then
 * the rule for the goods in question. Deliver runs Check again, because money, room or the
 * building itself may have changed during the wait since the order was placed.
 */
#include "network/warehouse_shop/shop_order.h"

#include "construction/upgrade/building_upgrade.h"
#include "interface/jobs/job_runner.h"
#include "network/stock/stock_holder.h"
#include "state/buildings/building_data.h"
#include "state/economy/price_list.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

Refusal WhyNot(const ShopOrder& order) {
  // This comes first because the rules below read the warehouse through its handle.
  if (!order.warehouse || order.warehouse->Object().IsDoomed()) return Refusal::NoBuilding;
  switch (order.goods) {
    case ShopGoods::Material:
      return HasRoomFor(*order.warehouse, order.amount) ? Refusal::None : Refusal::NoRoom;
    case ShopGoods::Capacity:
      return IfMaxCapacityLimitForCurrentLevelWarehouseReached(*order.warehouse)
                 ? Refusal::LargestCapacity
                 : Refusal::None;
    case ShopGoods::NextLevel:
      break;
  }
  return BuildingUpgrade::CheckUpgrade(
      order.warehouse->Object().Get<BuildingData>().sequenceOfBuilding);
}

}  // namespace

bool ShopOrder::Check(Pay pay) const {
  if (!PriceListFor(pay).IfSufficientBalanceAvailableBeforeSubtraction(price.In(pay))) return false;
  const Refusal refusal = WhyNot(*this);
  ReportRefusal(refusal);
  return refusal == Refusal::None;
}

void ShopOrder::Deliver(Pay pay) const {
  if (!Check(pay)) return;
  // A level is handed to TryToUpgradeWarehouse together with the way of paying, so it must return
  // before the Charge below.
  if (goods == ShopGoods::NextLevel) {
    TryToUpgradeWarehouse(warehouse->Object().Get<BuildingData>(), pay);
    return;
  }
  PriceListFor(pay).Charge(price.In(pay));
  if (goods == ShopGoods::Material) {
    warehouse->AddToCurrentStockProperty(amount);
  } else {
    warehouse->AddToTotalCapacityProperty(amount);
  }
}

bool IfMaxCapacityLimitForCurrentLevelWarehouseReached(
    const IndividualWareHousePowerstationStatus& warehouse) {
  const BuildingType type = warehouse.Object().Get<BuildingData>().typeOfBuilding;
  return warehouse.totalCapacity >= GameDataMisc::Get().Of(type).maximumCapacity;
}

bool HasRoomFor(const IndividualWareHousePowerstationStatus& warehouse, int amount) {
  // The first test matters for an amount of 0: in a full warehouse 0 >= 0 would pass the second
  // alone. The shop's hint relies on this when it asks whether there is any room.
  return warehouse.GetCurrentCapacity() > 0 && warehouse.GetCurrentCapacity() >= amount;
}

}  // namespace gridwright
