#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "state/buildings/building_type.h"
#include "state/saves/saved_maps.h"

namespace gridwright {

// What the saved maps held of one building that could not be put back.
struct UnrebuiltBuilding {
  Vector2Serialized key;
  BuildingType type = BuildingType::Null;
  // Where its chain listed it.
  struct Listing {
    int chain = 0;
    std::string name;
    // The name before it, empty for the first, so that the chain comes back in its own order.
    std::string after;
  };
  std::optional<Listing> listing;
  std::optional<BlockToSave> record;
  std::optional<HealthRecord> health;
  std::optional<StockRecord> stock;
  // A consumer building's entry: the number of its type.
  std::optional<int> consumer;
};

// The saved buildings that the reload could not put back, such as one on a block that the map no
// longer allows and all that hang from it. Every save writes them on beside the live town, so that
// a launch that can rebuild them, on a mended map, brings them back. A building that the player
// puts on such a block takes the place of what was kept there.
class UnrebuiltTown {
 public:
  void Keep(UnrebuiltBuilding building);
  bool IsEmpty() const { return buildings.empty(); }
  // A kept chain's number is not given to a new chain.
  bool HoldsChain(int chain) const;

  // Forgets every building whose block the live maps give to something else now. Returns whether
  // there was one.
  bool ForgetTaken(const BlockMap& liveBlocks, const ConsumerMap& liveConsumers);
  // A chain of kept buildings that stands in the live town beside them.
  void NoteStanding(int chain) { standingChains.insert(chain); }
  // Forgets what was kept of a chain that stood beside it and stands no more: the player has
  // removed it, and what hung from it has nothing to come back to. Returns whether there was one.
  bool ForgetRemovedChains(const std::function<bool(int chain)>& stands);

  // A live map with the kept entries added where it holds nothing.
  BlockMap Beside(const BlockMap& live) const;
  HealthMap Beside(const HealthMap& live) const;
  StockMap Beside(const StockMap& live) const;
  ConsumerMap Beside(const ConsumerMap& live) const;
  // Each kept name goes back after the one it followed, or else at the end of its chain's list.
  ChainNamesMap Beside(const ChainNamesMap& live) const;

 private:
  template <class Value>
  CoordinateMap<Value> Beside(const CoordinateMap<Value>& live,
                              std::optional<Value> UnrebuiltBuilding::* entry) const;

  std::vector<UnrebuiltBuilding> buildings;
  std::set<int> standingChains;
};

}  // namespace gridwright
