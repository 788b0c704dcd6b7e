#pragma once

#include "state/buildings/building_type.h"
#include "state/economy/pay.h"

namespace gridwright {

class BuildingData;

// What something costs in either currency.
struct StockPrice {
  int money = 0;
  int keys = 0;

  int In(Pay pay) const { return pay == Pay::Keys ? keys : money; }
};

// The build price of the warehouse's next level.
StockPrice LevelUpgradePrice(BuildingType warehouse);

// Charges that price and rebuilds the warehouse, or tells the player why not and changes nothing.
bool TryToUpgradeWarehouse(const BuildingData& warehouse, Pay pay);

}  // namespace gridwright
