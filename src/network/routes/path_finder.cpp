#include "network/routes/path_finder.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <unordered_map>

#include "state/blocks/individual_block.h"

namespace gridwright {
namespace {

// A van does not drive along an electric strip to reach a block of that strip.
bool TouchesElectricEnd(const IndividualBlock& block, const IndividualBlock& end) {
  const GridCoordinate apart = block.Coordinates() - end.Coordinates();
  return end.thisBlockData.isElecBlock && std::abs(apart.x) + std::abs(apart.y) == 1;
}

struct PassRule {
  const IndividualBlock* start;
  const IndividualBlock* end;
  const IndividualBlock* roadMark;

  bool CheckIfIsRoadIsValid(const IndividualBlock& block) const {
    const Block& ground = block.thisBlockData;
    if (&block == end && (ground.isElecBlock || ground.isBuildingBlock)) return true;
    if (ground.isElecBlock &&
        (TouchesElectricEnd(block, *start) || TouchesElectricEnd(block, *end))) {
      return false;
    }
    return ground.isRoad || &block == roadMark;
  }
};

// The best way known from the site to one block.
struct Way {
  IndividualBlock* parent = nullptr;
  int steps = 0;
  // Built-up blocks count as road, but a van looks wrong driving through them.
  int buildingsPassed = 0;

  bool IsBetterThan(const Way& other) const {
    return std::tie(steps, buildingsPassed) < std::tie(other.steps, other.buildingsPassed);
  }
};

using Ways = std::unordered_map<IndividualBlock*, Way>;

// Returns the next ring: the blocks that this one is the first to reach.
Route GetRoadTypeNeighbours(const Route& ring, const PassRule& rule, Ways& ways) {
  Route nextRing;
  for (IndividualBlock* block : ring) {
    const Way soFar = ways.at(block);
    const int buildings = block->Building() != nullptr ? 1 : 0;
    const Way onwards{block, soFar.steps + 1, soFar.buildingsPassed + buildings};
    for (IndividualBlock* neighbour : block->EdgeNeighbours()) {
      if (!rule.CheckIfIsRoadIsValid(*neighbour)) continue;
      const auto [known, isNew] = ways.emplace(neighbour, onwards);
      if (isNew) nextRing.push_back(neighbour);
      if (onwards.IsBetterThan(known->second)) known->second = onwards;
    }
  }
  return nextRing;
}

Route GetFoundPath(const Ways& ways, IndividualBlock* end) {
  Route route;
  for (IndividualBlock* block = end; block != nullptr; block = ways.at(block).parent) {
    route.push_back(block);
  }
  std::ranges::reverse(route);
  return route;
}

}  // namespace

Routine PathFinder::FindRouteBetweenTwoBuildings(IndividualBlock* site,
                                                 IndividualBlock* destination) {
  route.clear();
  const PassRule rule{site, destination, RoadMarkOf(*site)};
  Ways ways{{site, {}}};
  for (Route ring{site}; !ways.contains(destination);) {
    if (ring.empty()) co_return;
    co_await NextFrame();
    ring = GetRoadTypeNeighbours(ring, rule, ways);
  }
  route = GetFoundPath(ways, destination);
}

IndividualBlock* RoadMarkOf(const IndividualBlock& site) {
  for (IndividualBlock* neighbour : site.EdgeNeighbours()) {
    if (neighbour->thisBlockData.isElecBlock) return neighbour;
  }
  return nullptr;
}

}  // namespace gridwright
