/*
 * Follows a chain's links from block to block and looks up the network building standing there at
 * the moment of the call. A linked block without one gives a null predecessor and is left out of
 * the successors.
 */
#include "state/buildings/building_data.h"

namespace gridwright {

IndividualBlock& BuildingData::GetBlock() const { return Object().GetAbove<IndividualBlock>(); }

BuildingData* BuildingData::Predecessor() const {
  return buildingIAmAttachedTo != nullptr ? buildingIAmAttachedTo->NetworkBuilding() : nullptr;
}

std::vector<BuildingData*> BuildingData::Successors() const {
  std::vector<BuildingData*> successors;
  for (const IndividualBlock* block : buildingAttachedToMe) {
    if (BuildingData* successor = block->NetworkBuilding()) successors.push_back(successor);
  }
  return successors;
}

}  // namespace gridwright
