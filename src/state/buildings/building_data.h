#pragma once

#include <vector>

#include "platform/scene/scene.h"
#include "state/blocks/individual_block.h"
#include "state/buildings/building_type.h"

namespace gridwright {

// On every network building: its place in its chain. The chain registry fills it in. Links point at
// blocks, so they outlast the rebuilding of the building at their other end.
class BuildingData final : public Component {
 public:
  explicit BuildingData(BuildingType type) : typeOfBuilding(type), myLevel(LevelOf(type)) {}

  BuildingFamily Family() const { return FamilyOf(typeOfBuilding); }

  // The block this building stands on. It must be in a block's slot.
  IndividualBlock& GetBlock() const;
  // Null for a power station and a warehouse.
  BuildingData* Predecessor() const;
  std::vector<BuildingData*> Successors() const;

  BuildingType typeOfBuilding;
  IndividualBlock* buildingIAmAttachedTo = nullptr;
  std::vector<IndividualBlock*> buildingAttachedToMe;
  int sequenceOfBuilding = 0;     // The chain's number.
  int subSequenceOfBuilding = 0;  // The branch within the chain; 0 is the trunk.
  int myBranches = 0;             // 1 where the chain forks.
  int myLevel;
};

}  // namespace gridwright
