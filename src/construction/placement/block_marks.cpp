#include "construction/placement/block_marks.h"

#include <algorithm>
#include <array>

#include "construction/placement/placement_rules.h"
#include "platform/scene/scene.h"
#include "state/blocks/individual_block.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/world/world_map.h"

namespace gridwright {
namespace {

constexpr std::array<GridCoordinate, 4> drivewaySteps{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};

void SetNetworkBuilding(Block& record, BuildingType type) {
  const BuildingFamily family = FamilyOf(type);
  record.buildingType = type;
  record.isOccupied = type != BuildingType::Null;
  record.hasPowerStation = family == BuildingFamily::PowerStation;
  record.hasSubStation = family == BuildingFamily::SubStation;
  record.hasPowerLine = family == BuildingFamily::PowerLine;
  record.hasWarehouse = family == BuildingFamily::WareHouse;
  record.hasConsumerStation = family == BuildingFamily::ConsumerStation;
  record.hasInstantiated = false;
}

bool NeedsRoad(const IndividualBlock& block) {
  const Block& record = block.thisBlockData;
  if (WorldMap::Get().AuthoredBlock(record.coordinates).isRoad) return true;
  if (record.isOccupied && !record.hasPowerLine) return true;
  return std::ranges::any_of(block.EdgeNeighbours(), [&](const IndividualBlock* plot) {
    return plot->thisBlockData.isBuildingBlock && plot->Building() != nullptr &&
           DrivewayOf(*plot) == &block;
  });
}

// Roads follow from what stands, so a town that is rebuilt gets the roads it had.
void UpdateRoads(IndividualBlock& block) {
  block.thisBlockData.isRoad = NeedsRoad(block);
  IndividualBlock* const driveway = DrivewayOf(block);
  if (!block.thisBlockData.isBuildingBlock || driveway == nullptr) return;
  driveway->thisBlockData.isRoad = NeedsRoad(*driveway);
  if (driveway->thisBlockData.isOccupied) {
    Find<GameobjectSequenceData>().AddDataToDictOfGameobjectBlockDataDict(driveway->thisBlockData);
  }
}

void RecordPredecessor(IndividualBlock& block, const IndividualBlock& predecessor) {
  Block& record = block.thisBlockData;
  const auto isAnother = [&](const IndividualBlock* neighbour) {
    return neighbour != &predecessor &&
           CanFeed(FamilyOf(neighbour->thisBlockData.buildingType), FamilyOf(record.buildingType));
  };
  if (std::ranges::none_of(block.EdgeNeighbours(), isAnother)) return;
  record.isDataAdded = true;
  record.parentWaitWarehouse_X = predecessor.Coordinates().x;
  record.parentWaitWarehouse_Y = predecessor.Coordinates().y;
}

}  // namespace

void MarkBuilt(IndividualBlock& block, BuildingType type, const IndividualBlock* predecessor) {
  if (IsNetworkBuilding(type)) {
    SetNetworkBuilding(block.thisBlockData, type);
  } else {
    block.thisBlockData.isConsumer = true;
  }
  if (predecessor != nullptr) RecordPredecessor(block, *predecessor);
  UpdateRoads(block);
}

void MarkCleared(IndividualBlock& block) {
  Block& record = block.thisBlockData;
  SetNetworkBuilding(record, BuildingType::Null);
  record.hasAdjacent = false;
  record.isChainComplete = false;
  record.isDataAdded = false;
  record.instWaitTimer = 0;
  record.waitingBuildingType = BuildingType::Null;
  record.parentWaitWarehouse_X = 0;
  record.parentWaitWarehouse_Y = 0;
  UpdateRoads(block);
}

IndividualBlock* DrivewayOf(const IndividualBlock& plot) {
  for (const GridCoordinate step : drivewaySteps) {
    IndividualBlock* const neighbour = plot.Neighbour(step);
    if (neighbour != nullptr && neighbour->thisBlockData.isElecBlock) return neighbour;
  }
  return nullptr;
}

std::optional<GridCoordinate> RecordedPredecessor(const Block& record) {
  if (!record.isDataAdded) return std::nullopt;
  return GridCoordinate{record.parentWaitWarehouse_X, record.parentWaitWarehouse_Y};
}

}  // namespace gridwright
