/*
 * Prices a warehouse's next level and buys it by handing the warehouse's chain to BuildingUpgrade.
 */
#include "network/stock/stock_price.h"

#include "construction/upgrade/building_upgrade.h"
#include "interface/jobs/job_runner.h"
#include "state/buildings/building_data.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {

StockPrice LevelUpgradePrice(BuildingType warehouse) {
  const BuildingTuning& next = GameDataMisc::Get().Of(UpgradedType(warehouse));
  return {next.costGameMoney, next.costKeys};
}

bool TryToUpgradeWarehouse(const BuildingData& warehouse, Pay pay) {
  // Chain and price are copied out before the upgrade, because the rebuild replaces the building
  // that the reference belongs to.
  const int chain = warehouse.sequenceOfBuilding;
  const int price = LevelUpgradePrice(warehouse.typeOfBuilding).In(pay);
  Refusal refusal = BuildingUpgrade::CheckUpgrade(chain);
  if (refusal == Refusal::None) {
    refusal = Find<BuildingUpgrade>().CallEnumeratorForUpgradingAllGameObjectsOfSequence(
        {.chain = chain, .pay = pay, .price = price});
  }
  // Called on success too, with None.
  ReportRefusal(refusal);
  return refusal == Refusal::None;
}

}  // namespace gridwright
