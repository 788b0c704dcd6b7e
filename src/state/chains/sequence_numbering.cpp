/*
 * Numbers a chain from the links between its buildings, or predicts the branch of one building
 * from the blocks around it. The first way writes to the buildings in one forward pass, the second
 * only reads.
 */
#include "state/chains/sequence_numbering.h"

#include <algorithm>

namespace gridwright {

// Each member copies from its predecessor, so the predecessor must come earlier in the list;
// otherwise it hands on numbers from the last pass.
void UpdateSeq_SubSeq_BranchesInSequenceGameobjects(std::span<const Handle<BuildingData>> chain) {
  int highestSubSequence = 0;
  for (const Handle<BuildingData>& member : chain) {
    BuildingData& building = *member;
    // Power stations and warehouses keep the numbers they were registered with.
    const BuildingData* predecessor = building.Predecessor();
    if (predecessor == nullptr) continue;

    const bool startsBranch = building.Family() == BuildingFamily::PowerLine &&
                              predecessor->buildingAttachedToMe.size() >= 2;
    building.sequenceOfBuilding = predecessor->sequenceOfBuilding;
    // The count restarts with each pass. If a substation on branch 0 feeds two poles, they get 1
    // and 2, and what follows each pole inherits its number. With one pole removed, the other
    // falls back to 0.
    building.subSequenceOfBuilding =
        startsBranch ? ++highestSubSequence : predecessor->subSequenceOfBuilding;
    building.myBranches = building.buildingAttachedToMe.size() >= 2 ? 1 : 0;
  }
}

int GetHighestSubSequenceNumber(std::span<const Handle<BuildingData>> chain) {
  int highest = 0;
  for (const Handle<BuildingData>& member : chain) {
    highest = std::max(highest, member->subSequenceOfBuilding);
  }
  return highest;
}

int GetMySubSeqAndBranchValues(const BuildingData& building,
                               std::span<const Handle<BuildingData>> chain) {
  using enum BuildingFamily;
  const BuildingFamily own = building.Family();
  const IndividualBlock* ownBlock = &building.GetBlock();
  int subSequence = 0;
  for (const IndividualBlock* block : ownBlock->GetNearByBlocks()) {
    const BuildingData* neighbour = block->NetworkBuilding();
    if (neighbour == nullptr) continue;
    const BuildingFamily other = neighbour->Family();

    if (own == PowerLine && (other == PowerLine || other == SubStation)) {
      // The building's own block is left out, so a pole that is already linked to the substation
      // does not make a fork by itself.
      const bool forks = other == SubStation &&
                         std::ranges::any_of(neighbour->buildingAttachedToMe,
                                             [&](const auto* fed) { return fed != ownBlock; });
      return forks ? GetHighestSubSequenceNumber(chain) + 1 : neighbour->subSequenceOfBuilding;
    }
    if ((own == SubStation && (other == PowerStation || other == PowerLine)) ||
        (own == ConsumerStation && other == SubStation)) {
      // No return here: for stations the last matching neighbour decides, while for poles the
      // first one does.
      subSequence = neighbour->subSequenceOfBuilding;
    }
  }
  return subSequence;
}

}  // namespace gridwright
