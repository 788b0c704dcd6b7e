/*
 * Builds one fixed set of save roots and hands them one by one to a generic visitor, so that a
 * test can run the same check over every root type. Each call of SampleTown makes the values
 * afresh and equal, so what was saved in one pass can be compared with the roots of a later one.
 */
#pragma once

#include <tuple>

#include "state/saves/files/save_files.h"

namespace gridwright {

// The roots of the nine files. second_opinion.py describes the same town.
inline auto SampleTown() {
  const Block station{.coordinates = {-3, 5},
                      .buildingType = BuildingType::PowerStationL1,
                      .isRoad = true,
                      .isOccupied = true,
                      .hasPowerStation = true,
                      .isBuildingBlock = true};
  const Block site{.coordinates = {2, -1},
                   .isElecBlock = true,
                   .isTimerActive = true,
                   .instWaitTimer = 25,
                   .waitingBuildingType = BuildingType::PowerLineL1,
                   .parentWaitWarehouse_X = -4,
                   .parentWaitWarehouse_Y = 2,
                   .isBusy = true};
  // The chain keys stand out of numeric order, chain 5 has no names, and SubStation_-3,4 occurs in
  // two chains.
  return std::tuple{
      CustomClassDataSaveIntArray{{700, -20, 12, 2147483647, 30, 2, 1, 40, 5, 60}},
      RanksEnumSerializable{Ranks::Junior_Engineer},
      GameInitBoolsCustomType{false},
      BlockMap{{{-3, 5}, BlockToSave(station)}, {{2, -1}, BlockToSave(site)}},
      HealthMap{{{-3, 5}, {40, 3}}},
      ChainNamesMap{{2, {"PowerStation_-3,5", "SubStation_-3,4"}},
                    {0, {"WareHouse_-4,2"}},
                    {1, {"SubStation_-3,4", "PowerLine_0,0"}},
                    {5, {}}},
      StockMap{{{-4, 2}, {500, 120, 0}}, {{-3, 5}, {200, 50, 2}}},
      TreesMap{{{0, 2}, false}, {{7, 7}, true}},
      ConsumerMap{{{1, 0}, 28}},
  };
}

// Calls `visit` with each of those roots.
void ForEachSampleRoot(const auto& visit) {
  // The roots live in a temporary tuple that ends with this statement, so a visitor must not keep
  // references to them.
  std::apply([&](const auto&... roots) { (visit(roots), ...); }, SampleTown());
}

}  // namespace gridwright
