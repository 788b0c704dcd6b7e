#include "network/routes/path_finder.h"

#include <algorithm>
#include <cstdlib>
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

}  // namespace

Routine PathFinder::FindRouteBetweenTwoBuildings(IndividualBlock* site,
                                                 IndividualBlock* destination) {
  route.clear();
  const PassRule rule{site, destination, RoadMarkOf(*site)};
  std::unordered_map<IndividualBlock*, IndividualBlock*> reachedFrom{{site, nullptr}};

  for (Route ring{site}; !reachedFrom.contains(destination);) {
    if (ring.empty()) co_return;
    co_await NextFrame();
    Route nextRing;
    for (IndividualBlock* block : ring) {
      for (IndividualBlock* neighbour : block->EdgeNeighbours()) {
        if (rule.CheckIfIsRoadIsValid(*neighbour) && reachedFrom.emplace(neighbour, block).second) {
          nextRing.push_back(neighbour);
        }
      }
    }
    ring = std::move(nextRing);
  }

  for (IndividualBlock* block = destination; block != nullptr; block = reachedFrom[block]) {
    route.push_back(block);
  }
  std::ranges::reverse(route);
}

IndividualBlock* RoadMarkOf(const IndividualBlock& site) {
  for (IndividualBlock* neighbour : site.EdgeNeighbours()) {
    if (neighbour->thisBlockData.isElecBlock) return neighbour;
  }
  return nullptr;
}

}  // namespace gridwright
