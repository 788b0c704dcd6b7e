#pragma once

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "construction/placement/objects_instantiator.h"
#include "network/health/health_building.h"
#include "playtest/player.h"
#include "state/blocks/block_pre_processor.h"
#include "state/buildings/building_data.h"

// Shortcuts for the stories that need a town, and are not about how the player came by it.
namespace gridwright {

struct Site {
  BuildingType type;
  GridCoordinate cell;
};

inline BuildingData& DataAt(GridCoordinate cell) {
  BuildingData* const building = Player::BlockAt(cell).NetworkBuilding();
  Require(building != nullptr, "a network building on " + BlockName(cell));
  return *building;
}

inline Block& RecordAt(GridCoordinate cell) { return Player::BlockAt(cell).thisBlockData; }

// Straight through the placer, once the trees are out of the way.
inline Placement TryToPlace(Site site, Pay pay = Pay::Free) {
  IndividualBlock& block = Player::BlockAt(site.cell);
  if (block.thisBlockData.isTrees) block.Object().Get<BlockPreProcessor>().ClearTheTrees();
  return Find<ObjectsInstantiator>().InstantiateObject({&block, site.type, pay});
}

inline void Place(const std::vector<Site>& sites) {
  for (const Site site : sites) {
    Require(static_cast<bool>(TryToPlace(site)), "room for " + BuildingName(site.type, site.cell));
  }
}

inline void RepairEverything() {
  for (HealthBuilding* health : FindAll<HealthBuilding>()) health->Repair(Pay::Free);
}

// A chain of its own beside the first one. It forks at 5,-1: one branch ends at the hotel on 3,0,
// the other at the mine on 7,0.
inline void PlaceForkedChain() {
  using enum BuildingType;
  Place({{PowerStationL1, {5, 0}},
         {SubStationL1, {5, -1}},
         {PowerLineL1, {4, -1}},
         {PowerLineL1, {6, -1}},
         {SubStationL1, {3, -1}},
         {SubStationL1, {7, -1}},
         {ConsumerHotelL1, {3, 0}},
         {ConsumerMineL1, {7, 0}},
         {ConsumerL1, {3, 0}},
         {ConsumerL1, {7, 0}}});
}

// By building name: its chain, branch, links and block flags.
inline std::map<std::string, std::string> DescribeLinks() {
  std::map<std::string, std::string> town;
  for (const BuildingData* building : FindAll<BuildingData>()) {
    const Block& record = building->GetBlock().thisBlockData;
    std::string& text = town[building->Object().Name()];
    text = fmt::format("chain {} branch {} forks {} adjacent {} road {}",
                       building->sequenceOfBuilding, building->subSequenceOfBuilding,
                       building->myBranches, record.hasAdjacent, record.isRoad);
    if (const auto* before = building->Predecessor()) text += " from " + before->Object().Name();
    std::set<std::string> successors;
    for (const auto* after : building->Successors()) successors.insert(after->Object().Name());
    for (const std::string& name : successors) text += " to " + name;
  }
  return town;
}

inline int AngleOf(const SceneObject& building) {
  return static_cast<int>(std::lround(building.LocalEuler().y)) % 360;
}

}  // namespace gridwright
