#include "construction/placement/placement_rules.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "state/blocks/individual_block.h"
#include "state/buildings/building_data.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

Refusal Unless(bool isAllowed, Refusal refusal) { return isAllowed ? Refusal::None : refusal; }

template <class Test>
bool AnyNeighbour(const IndividualBlock& block, Test test) {
  return std::ranges::any_of(block.EdgeNeighbours(), [&](const IndividualBlock* neighbour) {
    return test(neighbour->thisBlockData);
  });
}

// The consumer station has one level, and serves them all.
bool FitsLevel(BuildingType type, const BuildingData& predecessor) {
  return type == BuildingType::ConsumerL1 || LevelOf(type) == predecessor.myLevel;
}

// Where the building could both continue a line and branch off one, it continues the line.
SiteVerdict FindPredecessor(const IndividualBlock& block, BuildingType type, Refusal whenNone) {
  SiteVerdict verdict{whenNone};
  for (IndividualBlock* neighbour : block.EdgeNeighbours()) {
    if (!CanHangFrom(type, *neighbour)) continue;
    const BuildingData& building = *neighbour->NetworkBuilding();
    if (!FitsLevel(type, building)) continue;
    if (LiveProcessDataChecker::Get().IsUpgrading(building.sequenceOfBuilding)) {
      if (verdict.predecessor == nullptr) verdict.refusal = Refusal::ChainUpgrading;
      continue;
    }
    if (!neighbour->thisBlockData.hasAdjacent) return {Refusal::None, neighbour};
    if (verdict.predecessor == nullptr) verdict = {Refusal::None, neighbour};
  }
  return verdict;
}

}  // namespace

Refusal CheckGround(const IndividualBlock& block, BuildingType type) {
  if (!IsNetworkBuilding(type) && !IsConsumerBuilding(type)) return Refusal::NotBuildable;
  const Block& record = block.thisBlockData;
  if (record.isTrees) return Refusal::Trees;

  const BuildingFamily family = FamilyOf(type);
  const int standing = block.Slot().ChildCount();
  if (family == BuildingFamily::ConsumerStation) {
    if (!record.isConsumer || standing == 0) return Refusal::NoConsumerBuilding;
    return Unless(standing == 1 && !record.isOccupied, Refusal::SiteTaken);
  }
  const bool isOnStrip =
      family == BuildingFamily::SubStation || family == BuildingFamily::PowerLine;
  if (!(isOnStrip ? record.isElecBlock : record.isBuildingBlock)) return Refusal::WrongGround;
  return Unless(standing == 0, Refusal::SiteTaken);
}

SiteVerdict CheckSite(const IndividualBlock& block, BuildingType type) {
  if (const Refusal refusal = CheckGround(block, type); refusal != Refusal::None) return {refusal};

  switch (FamilyOf(type)) {
    case BuildingFamily::SubStation:
    case BuildingFamily::PowerLine:
      return FindPredecessor(block, type, Refusal::NothingToHangFrom);
    case BuildingFamily::ConsumerStation:
      return FindPredecessor(block, type, Refusal::NoSubStation);
    case BuildingFamily::PowerStation:
      return {Unless(AnyNeighbour(block, [](const Block& next) { return !next.hasPowerStation; }),
                     Refusal::AmongPowerStations)};
    case BuildingFamily::WareHouse:
      return {Unless(!AnyNeighbour(block, [](const Block& next) { return next.hasWarehouse; }),
                     Refusal::BesideWarehouse)};
    default: {
      const auto isInTheWay = [](const Block& next) {
        return next.hasPowerStation || next.isConsumer;
      };
      return {Unless(!AnyNeighbour(block, isInTheWay), Refusal::BesideStationOrConsumer)};
    }
  }
}

bool CanHangFrom(BuildingType type, const IndividualBlock& predecessor) {
  const Block& record = predecessor.thisBlockData;
  const bool isFreePole = record.hasPowerLine && !record.hasAdjacent;
  switch (FamilyOf(type)) {
    case BuildingFamily::SubStation:
      return record.hasPowerStation || isFreePole;
    case BuildingFamily::PowerLine:
      return record.hasSubStation || isFreePole;
    case BuildingFamily::ConsumerStation:
      return record.hasSubStation;
    default:
      return false;
  }
}

}  // namespace gridwright
