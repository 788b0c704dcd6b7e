/*
 * Decides whether a type may stand on a block and, for buildings that hang from others, which
 * neighbour it hangs from. Ground, trees and room are tested first, so the neighbour rules deal
 * only with blocks that could hold the building. Substations, poles and consumer stations then
 * need a neighbour that can feed them, while power stations, warehouses and consumers have to keep
 * clear of certain neighbours. Nothing is written, so a caller can ask before it charges.
 */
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

Refusal AdjacentBlocksCheckerForPowerstation(const IndividualBlock& block) {
  const auto isFreeSide = [](const Block& next) { return !next.hasPowerStation; };
  // One side without a power station is enough: three stations around the block are allowed, four
  // are not.
  return Unless(AnyNeighbour(block, isFreeSide), Refusal::AmongPowerStations);
}

Refusal AdjacentBlocksCheckerForWareHouse(const IndividualBlock& block) {
  const auto isInTheWay = [](const Block& next) { return next.hasWarehouse; };
  return Unless(!AnyNeighbour(block, isInTheWay), Refusal::BesideWarehouse);
}

Refusal AdjacentBlocksCheckerForConsumer(const IndividualBlock& block) {
  const auto isInTheWay = [](const Block& next) { return next.hasPowerStation || next.isConsumer; };
  return Unless(!AnyNeighbour(block, isInTheWay), Refusal::BesideStationOrConsumer);
}

// The consumer station has one level, and serves them all.
bool IfTwoGameobjectsAreOfSameLevel(BuildingType type, const BuildingData& predecessor) {
  return type == BuildingType::ConsumerL1 || LevelOf(type) == predecessor.myLevel;
}

// Where the building could both continue a line and branch off one, it continues the line.
SiteVerdict FindPredecessor(const IndividualBlock& block, BuildingType type, Refusal whenNone) {
  // Stays a refusal until a neighbour qualifies. Between a substation that already has a successor
  // and a free pole of the same level, the substation is only a fallback and the pole wins,
  // whichever comes first.
  SiteVerdict verdict{whenNone};
  for (IndividualBlock* neighbour : block.EdgeNeighbours()) {
    if (!CanHangFrom(type, *neighbour)) continue;
    // CanHangFrom went by the record, so the record has to agree with the building that is
    // dereferenced here.
    const BuildingData& building = *neighbour->NetworkBuilding();
    if (!IfTwoGameobjectsAreOfSameLevel(type, building)) continue;
    if (LiveProcessDataChecker::Get().IsUpgrading(building.sequenceOfBuilding)) {
      // An upgrading chain is reported only while no other neighbour qualifies, and a later one
      // that does replaces the refusal.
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
    // The one child is the consumer building itself; a second child or an occupied record bars
    // another station.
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
      return {AdjacentBlocksCheckerForPowerstation(block)};
    case BuildingFamily::WareHouse:
      return {AdjacentBlocksCheckerForWareHouse(block)};
    default:
      // CheckGround has let only network and consumer types through, so this is left for the
      // consumers.
      return {AdjacentBlocksCheckerForConsumer(block)};
  }
}

bool CanFeed(BuildingFamily predecessor, BuildingFamily successor) {
  using enum BuildingFamily;
  // Chains run from a power station to a substation, then over poles to further substations, and
  // end at consumer stations. Two substations never link directly, and the default covers the
  // families that nothing feeds, such as power stations and warehouses.
  switch (successor) {
    case SubStation:
      return predecessor == PowerStation || predecessor == PowerLine;
    case PowerLine:
      return predecessor == SubStation || predecessor == PowerLine;
    case ConsumerStation:
      return predecessor == SubStation;
    default:
      return false;
  }
}

bool CanHangFrom(BuildingType type, const IndividualBlock& predecessor) {
  const Block& record = predecessor.thisBlockData;
  // A substation with a successor may still branch, so hasAdjacent counts against poles alone.
  const bool isTakenPole = record.hasPowerLine && record.hasAdjacent;
  return CanFeed(FamilyOf(record.buildingType), FamilyOf(type)) && !isTakenPole;
}

}  // namespace gridwright
