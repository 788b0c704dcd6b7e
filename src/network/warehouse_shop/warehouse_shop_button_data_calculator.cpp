/*
 * Keeps the amount of material being ordered and turns a warehouse's state into priced offers.
 * StockOffer prices that amount by the building's level; RaiseOffer ignores it and chooses between
 * a step of capacity and the next level.
 */
#include "network/warehouse_shop/warehouse_shop_button_data_calculator.h"

#include "network/stock/stock_holder.h"
#include "state/buildings/building_data.h"
#include "state/economy/saturate.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {

void WarehouseShopButtonDataCalculator::AddToStockAmountButton() {
  // The limit is tested before the step is added, so the amount ends exactly on it only if it is a
  // multiple of the step, as with 100 and 10.
  if (stockAmountToOrder < terms.order.limit) stockAmountToOrder += terms.order.step;
}

void WarehouseShopButtonDataCalculator::SubFromStockAmountButton() {
  if (stockAmountToOrder > 0) stockAmountToOrder -= terms.order.step;
}

bool WarehouseShopButtonDataCalculator::CanAdd(
    const IndividualWareHousePowerstationStatus& warehouse) const {
  // Room is compared with the amount before the step. With room for 25 and a step of 10, 20 may
  // still become 30, which HasRoomFor then refuses at the purchase.
  return stockAmountToOrder < terms.order.limit &&
         stockAmountToOrder < warehouse.GetCurrentCapacity();
}

ShopOrder WarehouseShopButtonDataCalculator::StockOffer(
    IndividualWareHousePowerstationStatus& warehouse) const {
  const int level = warehouse.Object().Get<BuildingData>().myLevel;
  const StockPrice price{SaturatingMultiply(stockAmountToOrder, terms.moneyPerUnit.at(level - 1)),
                         SaturatingMultiply(stockAmountToOrder, terms.keysPerTenUnits) / 10};
  return {warehouse, ShopGoods::Material, stockAmountToOrder, price};
}

ShopOrder WarehouseShopButtonDataCalculator::RaiseOffer(
    IndividualWareHousePowerstationStatus& warehouse) {
  const BuildingType type = warehouse.Object().Get<BuildingData>().typeOfBuilding;
  // A type that upgrades to itself has no next level, so it keeps the capacity offer.
  if (IfMaxCapacityLimitForCurrentLevelWarehouseReached(warehouse) && UpgradedType(type) != type) {
    return {warehouse, ShopGoods::NextLevel, 0, LevelUpgradePrice(type)};
  }
  const BuildingTuning& tuning = GameDataMisc::Get().Of(type);
  const int amount = GameDataMisc::Get().warehouseUpgradationDifference;
  const StockPrice price{SaturatingMultiply(amount, tuning.capacityUpgradeGameMoneyMultiplier),
                         SaturatingMultiply(amount, tuning.capacityUpgradeKeysMultiplier)};
  return {warehouse, ShopGoods::Capacity, amount, price};
}

}  // namespace gridwright
