#pragma once

#include "state/blocks/grid_coordinate.h"
#include "state/buildings/building_type.h"

namespace gridwright {

// The state of one block of the grid. The map gives the flags that describe the ground; the others
// describe what stands on it.
struct Block {
  GridCoordinate coordinates;
  // The network building standing here. A consumer building leaves it Null.
  BuildingType buildingType = BuildingType::Null;
  // Vans may drive here: a road, or the yard or driveway of a building.
  bool isRoad = false;
  bool isTrees = false;
  // A consumer building stands here, so a consumer station may join it.
  bool isConsumer = false;
  // A network building stands here.
  bool isOccupied = false;
  // Ground for substations and poles.
  bool isElecBlock = false;
  // The building here has a successor in its chain.
  bool hasAdjacent = false;
  bool hasWarehouse = false;
  bool hasPowerLine = false;
  bool hasSubStation = false;
  // The building here has finished rising.
  bool hasInstantiated = false;
  // The chain through this block reaches a consumer station.
  bool isChainComplete = false;
  bool hasPowerStation = false;
  // Ground for power stations, warehouses and consumer buildings.
  bool isBuildingBlock = false;
  // Only kept for its place in the block file, like isMainConsumerBlock.
  bool isMainConstBlock = false;
  bool hasConsumerStation = false;
  bool isMainConsumerBlock = false;
  // The two warehouse coordinates below name the predecessor of the building here instead.
  bool isDataAdded = false;
  // A paid job counts down here: the seconds left, what it builds and who supplies it.
  bool isTimerActive = false;
  int instWaitTimer = 0;
  BuildingType waitingBuildingType = BuildingType::Null;
  int parentWaitWarehouse_X = 0;
  int parentWaitWarehouse_Y = 0;
  // A build or a whole-chain upgrade is using this block.
  bool isBusy = false;

  friend bool operator==(const Block&, const Block&) = default;
};

}  // namespace gridwright
