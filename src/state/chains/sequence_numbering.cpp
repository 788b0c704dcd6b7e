#include "state/chains/sequence_numbering.h"

namespace gridwright {

void NumberChain(std::span<const Handle<BuildingData>> chain) {
  int highestSubSequence = 0;
  for (const Handle<BuildingData>& member : chain) {
    BuildingData& building = *member;
    // Power stations and warehouses keep the numbers they were registered with.
    const BuildingData* predecessor = building.Predecessor();
    if (predecessor == nullptr) continue;

    const bool startsBranch = building.Family() == BuildingFamily::PowerLine &&
                              predecessor->buildingAttachedToMe.size() >= 2;
    building.sequenceOfBuilding = predecessor->sequenceOfBuilding;
    building.subSequenceOfBuilding =
        startsBranch ? ++highestSubSequence : predecessor->subSequenceOfBuilding;
    building.myBranches = building.buildingAttachedToMe.size() >= 2 ? 1 : 0;
  }
}

}  // namespace gridwright
