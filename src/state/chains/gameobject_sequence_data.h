#pragma once

#include <map>
#include <vector>

#include "platform/routines/event.h"
#include "platform/routines/routine.h"
#include "platform/scene/scene.h"
#include "state/buildings/building_data.h"
#include "state/economy/pay.h"
#include "state/saves/saved_maps.h"
#include "state/saves/unrebuilt_town.h"

namespace gridwright {

// The buildings of one supply chain in placement order. A warehouse is a chain of its own.
using Chain = std::vector<Handle<BuildingData>>;

// The chain registry: every chain, and the per-block state that is saved. It has no notion of a
// current chain: each operation is told its chain, or takes it from the building.
class GameobjectSequenceData final : public Component {
 public:
  static constexpr int startOrder = 70;

  // Kept for the first layout; UnusedChainNumber never gives them.
  static constexpr int firstWarehouseChain = 0;
  static constexpr int firstSupplyChain = 1;

  // For a new power station or warehouse: one that no chain has, saved or kept.
  int UnusedChainNumber() const;

  // Registers a building that stands, named, in its slot, with its block's flags set. Links it to
  // the building on `predecessor` (null for a power station or warehouse) on both sides, sets that
  // block's `hasAdjacent`, renumbers the chain and saves. Pay::Reload leaves the block's saved
  // record as it is and saves nothing. Registering twice does no harm.
  void AddSequenceGameobjectDataToDictionary(BuildingData& building, int chain,
                                             IndividualBlock* predecessor, Pay pay);

  // For an upgrade: `replacement`, on the same block, takes over the place, links and numbers of
  // `old`, which may then be destroyed. Saves nothing.
  void ReplaceInChain(BuildingData& old, BuildingData& replacement);

  // Takes a building out of its chain's lists, cuts the link to its predecessor (whose block keeps
  // `hasAdjacent` only if another successor is left) and saves. Call it before destroying the
  // building, and RenumberChain when the last one is gone.
  void DeleteIndieElementFromDictGameObjects(BuildingData& building);
  void RenumberChain(int chain) const;

  // Once the chain's last building has risen, sets `isChainComplete` on the blocks of this consumer
  // station's branch and on the way back to the power station.
  void SetAllObjectsInListToChained(BuildingData& consumerStation);
  // The same, at once.
  void MarkChainComplete(const BuildingData& consumerStation) const;
  // Clears the flag on one branch, or on the whole chain for branch 0.
  void SetAllObjectsInListToUnChained(int chain, int subSequence) const;

  // Takes a snapshot of the record and saves; DeleteIndieBlocks drops it and saves.
  void AddDataToDictOfGameobjectBlockDataDict(const Block& block);
  void DeleteIndieBlocks(GridCoordinate coordinate);
  void AddDataToDictOfGameobjectBlockDataDictForTrees(bool isTrees, GridCoordinate coordinate);
  // Pay::Reload adds no entry that is missing.
  void AddDataToDictOfGameobjectBuildingTypeForConsumers(const Block& block, Pay pay,
                                                         BuildingType type);

  // Empty for an unknown chain. Copy it before a loop that adds or removes buildings.
  const Chain& GetGameobjectSeriesUsingSequence(int chain) const;
  // The chain of the network building on a block, or -1.
  static int GetObjectSequenceNumber(const IndividualBlock& block);
  // Null for an unknown or empty chain.
  BuildingData* GetLastElement(int chain) const;
  // The members of one branch that were placed after `given`; all of them if it is no member.
  Chain GetLastElementsForBranchingAndSubSequencing(int chain, const BuildingData& given,
                                                    int subSequence) const;

  // The block, trees or chain maps changed.
  Event<> OnDataChangedBlockDict;
  Event<> OnDataChangedConsumerDict;

  std::map<int, Chain> dictOfGameobject;

  // The saved maps. Loading replaces them.
  ChainNamesMap dictOfGameobjectCoordinates;
  BlockMap dictOfGameobjectBlockData;
  TreesMap dictOfGameobjectBlockDataForTrees;
  ConsumerMap dictOfGameobjectForConsumersWithBuildingTypeEnumAsValue;
  // Saved with them, and kept out of play.
  UnrebuiltTown unrebuilt;

 private:
  void AddDataToDictOfGameobjectCoordinatesDict(const BuildingData& building, Pay pay);
  Routine CompleteChain(Handle<BuildingData> consumerStation);
};

// The members of a chain in the scene's registry.
inline const Chain& MembersOf(int chain) {
  return Find<GameobjectSequenceData>().GetGameobjectSeriesUsingSequence(chain);
}

}  // namespace gridwright
