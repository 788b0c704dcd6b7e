/*
 * Filters a list of kept buildings against the live town and lays it over copies of the live maps.
 * One filter goes by block and the other by chain; both shrink the list and report whether
 * anything went. The overlays change neither the list nor the map they are given, and where a live
 * and a kept entry meet, the live one wins.
 */
#include "state/saves/unrebuilt_town.h"

#include <algorithm>

namespace gridwright {
namespace {

// A consumer station shares its block with the consumer building, and with nothing else.
bool IsTaken(const UnrebuiltBuilding& building, const BlockMap& liveBlocks,
             const ConsumerMap& liveConsumers) {
  // A kept station on (3, -4) survives a live consumer entry there, but not a live block record; a
  // building of another family falls to either.
  const bool sharesWithConsumer = FamilyOf(building.type) == BuildingFamily::ConsumerStation;
  return liveBlocks.Contains(building.key) ||
         (!sharesWithConsumer && liveConsumers.Contains(building.key));
}

}  // namespace

void UnrebuiltTown::Keep(UnrebuiltBuilding building) { buildings.push_back(std::move(building)); }

bool UnrebuiltTown::HoldsChain(int chain) const {
  return std::ranges::any_of(buildings, [chain](const UnrebuiltBuilding& building) {
    return building.listing && building.listing->chain == chain;
  });
}

bool UnrebuiltTown::ForgetTaken(const BlockMap& liveBlocks, const ConsumerMap& liveConsumers) {
  return std::erase_if(buildings, [&](const UnrebuiltBuilding& building) {
           return IsTaken(building, liveBlocks, liveConsumers);
         }) > 0;
}

bool UnrebuiltTown::ForgetRemovedChains(const std::function<bool(int chain)>& stands) {
  const std::size_t before = buildings.size();
  for (auto chain = standingChains.begin(); chain != standingChains.end();) {
    if (stands(*chain)) {
      ++chain;
      continue;
    }
    // The test reads the number through the iterator, so the buildings must go before the set
    // entry does.
    std::erase_if(buildings, [&](const UnrebuiltBuilding& building) {
      return building.listing && building.listing->chain == *chain;
    });
    chain = standingChains.erase(chain);
  }
  return buildings.size() != before;
}

template <class Value>
CoordinateMap<Value> UnrebuiltTown::Beside(const CoordinateMap<Value>& live,
                                           std::optional<Value> UnrebuiltBuilding::* entry) const {
  CoordinateMap<Value> both = live;
  for (const UnrebuiltBuilding& building : buildings) {
    // If two kept buildings share a key, the first one with the entry wins, since its value is
    // already in `both`.
    if ((building.*entry) && !both.Contains(building.key))
      both.Set(building.key, *(building.*entry));
  }
  return both;
}

BlockMap UnrebuiltTown::Beside(const BlockMap& live) const {
  return Beside(live, &UnrebuiltBuilding::record);
}

HealthMap UnrebuiltTown::Beside(const HealthMap& live) const {
  return Beside(live, &UnrebuiltBuilding::health);
}

StockMap UnrebuiltTown::Beside(const StockMap& live) const {
  return Beside(live, &UnrebuiltBuilding::stock);
}

ConsumerMap UnrebuiltTown::Beside(const ConsumerMap& live) const {
  return Beside(live, &UnrebuiltBuilding::consumer);
}

ChainNamesMap UnrebuiltTown::Beside(const ChainNamesMap& live) const {
  ChainNamesMap both = live;
  for (const UnrebuiltBuilding& building : buildings) {
    if (!building.listing) continue;
    const auto& [chain, name, after] = *building.listing;
    std::vector<std::string>& names = both[chain];
    if (std::ranges::find(names, name) != names.end()) continue;
    auto at = after.empty() ? names.begin() : std::ranges::find(names, after);
    // With [A, C] live and B kept after A, the search stops at A and steps to C, so B lands
    // between them. A missing predecessor leaves the end iterator, which must not be advanced.
    if (at != names.end() && !after.empty()) ++at;
    names.insert(at, name);
  }
  return both;
}

}  // namespace gridwright
