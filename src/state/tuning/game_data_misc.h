#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "state/buildings/building_type.h"
#include "state/ranks/ranks.h"

namespace gridwright {

// The values that differ from level to level. One that does not apply to a type is 0.
struct BuildingTuning {
  int costGameMoney = 0;
  int costKeys = 0;
  // Building material taken from a warehouse.
  int buildingStockReq = 0;
  // Storage of a new warehouse or power station.
  int initialCapacity = 0;

  // Warehouses.
  int maximumCapacity = 0;
  int capacityUpgradeGameMoneyMultiplier = 0;
  int capacityUpgradeKeysMultiplier = 0;
  int stockUpgradeGameMoneyMultiplier = 0;
  int stockUpgradeKeysMultiplier = 0;

  // Power stations.
  int initialGenerationCapacity = 0;
  int coalNeed = 0;

  // Consumer buildings.
  int powerNeedEachSecond = 0;
};

// The values given once for a family, at level 1. Whoever reads one scales it by level if its rule
// says so. One that does not apply to a family is 0.
struct FamilyTuning {
  // Seconds.
  int waitTime = 0;
  // Special keys.
  int processSkippingCost = 0;
  int noPowerGameMoneyLoss = 0;

  // Rank points lost.
  int unhealthyRankPointDelete = 0;
  int overloadRankPointDelete = 0;
  int outOfPowerRankPointDelete = 0;
  int deleteRankPointDelete = 0;
};

// Every balance number of the game, from content/tuning.json:
//
//   GameDataMisc::Get().Of(BuildingType::PowerStationL2).coalNeed    "powerStationL2CoalNeed"
//   GameDataMisc::Get().Of(BuildingFamily::Hotel).waitTime           "hotel_L1_WaitTime"
struct GameDataMisc {
  // Read on first use, and never changed.
  static const GameDataMisc& Get();

  // Throws FatalError, naming the source, for a value that is missing, unknown or out of range.
  static GameDataMisc Parse(std::string_view text, std::string_view source);

  const BuildingTuning& Of(BuildingType type) const {
    return buildings.at(static_cast<std::size_t>(type));
  }
  const FamilyTuning& Of(BuildingFamily family) const {
    return families.at(static_cast<std::size_t>(family));
  }

  std::array<BuildingTuning, buildingTypeCount> buildings;
  std::array<FamilyTuning, buildingFamilyCount> families;

  // The balances of a first launch.
  int defaultCoalStock = 0;
  int defaultGameMoney = 0;
  int defaultSpecialKeys = 0;
  int defaultEarnedMoney = 0;
  int defaultRankPoints = 0;
  int defaultWorkersStock = 0;
  int defaultBuildingMaterialStock = 0;

  int treesCleaningCostGameMoney = 0;
  int treesCleaningCostKeys = 0;

  // Capacity gained by one raise of a warehouse's capacity.
  int warehouseUpgradationDifference = 0;

  // Entry n is "rank<n + 1>RankPointsReq": more points than that leave rank n behind.
  std::array<int, rankCount - 1> rankPointsReq{};
};

}  // namespace gridwright
