/*
 * Keeps a block's record in step with what stands on it: its type, family flags, road and, where
 * needed, the cell its building hangs from. Marking and clearing both end in the road update,
 * which also covers the driveway of a plot. That update looks at the buildings on the map, so a
 * building is created before it is marked and discarded before its block is cleared.
 */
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

// The order settles which electric neighbour is the driveway when a plot touches several: with one
// at (0, 1) and one at (1, 0), the plot takes (0, 1).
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
  // Set again once the building has risen, so marking has to come before anything that skips the
  // rise.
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
  // Removing a plot's building can end its driveway's time as a road, unless the authored map has
  // one there or another building needs it.
  if (!block.thisBlockData.isBuildingBlock || driveway == nullptr) return;
  driveway->thisBlockData.isRoad = NeedsRoad(*driveway);
  if (driveway->thisBlockData.isOccupied) {
    Find<GameobjectSequenceData>().AddDataToDictOfGameobjectBlockDataDict(driveway->thisBlockData);
  }
}

void RecordPredecessor(Block& record, const IndividualBlock& predecessor) {
  record.isDataAdded = true;
  record.parentWaitWarehouse_X = predecessor.Coordinates().x;
  record.parentWaitWarehouse_Y = predecessor.Coordinates().y;
}

// Where two buildings touch without a link, either might be taken for the other's predecessor.
void RecordDoubtfulLinks(IndividualBlock& block, const IndividualBlock* predecessor) {
  const BuildingFamily family = FamilyOf(block.thisBlockData.buildingType);
  for (IndividualBlock* neighbour : block.EdgeNeighbours()) {
    const BuildingData* const other = neighbour->NetworkBuilding();
    if (other == nullptr || neighbour == predecessor) continue;
    // A new substation that hangs from a pole but also touches a power station could have come
    // from either, so its own record names the pole.
    if (predecessor != nullptr && CanFeed(other->Family(), family)) {
      RecordPredecessor(block.thisBlockData, *predecessor);
    }
    // The reverse case: a power station built beside a substation that hangs from a pole makes
    // that older link doubtful, so the substation's record is written and stored again.
    if (other->buildingIAmAttachedTo != nullptr && CanFeed(family, other->Family())) {
      RecordPredecessor(neighbour->thisBlockData, *other->buildingIAmAttachedTo);
      Find<GameobjectSequenceData>().AddDataToDictOfGameobjectBlockDataDict(
          neighbour->thisBlockData);
    }
  }
}

}  // namespace

void MarkBuilt(IndividualBlock& block, BuildingType type, const IndividualBlock* predecessor) {
  if (IsNetworkBuilding(type)) {
    SetNetworkBuilding(block.thisBlockData, type);
  } else {
    // isOccupied stays false, which leaves the plot open to a consumer station.
    block.thisBlockData.isConsumer = true;
  }
  if (IsNetworkBuilding(type)) RecordDoubtfulLinks(block, predecessor);
  UpdateRoads(block);
}

void MarkCleared(IndividualBlock& block) {
  Block& record = block.thisBlockData;
  // isConsumer is left alone, so a plot that loses its consumer station can take a new one.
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
  // The flag decides, as the cleared coordinates (0, 0) cannot be told from a real cell.
  if (!record.isDataAdded) return std::nullopt;
  return GridCoordinate{record.parentWaitWarehouse_X, record.parentWaitWarehouse_Y};
}

}  // namespace gridwright
