#pragma once

#include <vector>

#include "construction/refusal.h"
#include "platform/routines/event.h"
#include "platform/scene/component.h"
#include "state/buildings/building_type.h"

namespace gridwright {

class BuildingData;
class IndividualBlock;

// Removes a network building together with what comes after it in its chain. A removal refunds
// nothing and costs rank points.
class DeleteBuildingHandler final : public Component {
 public:
  // Why the network building on this block cannot be removed now. Changes nothing.
  static Refusal CheckRemoval(const IndividualBlock& block);

  // Checks again, then removes and saves within the call. The caller tells the player of a refusal.
  Refusal ProcessDeletionInitiation(IndividualBlock& block);

  // What a removal takes, `building` first. On the trunk that is everything placed in the chain
  // since; on a branch, everything that hangs from it.
  static std::vector<BuildingData*> GetElementsToDelete(BuildingData& building);

  static int GetRankPointsDeletionAmount(BuildingType type);

  // Raised for each building just before it is destroyed, so that windows about it can close.
  Event<SceneObject&> OnBuildingRemoved;

 private:
  void Remove(BuildingData& building);
};

}  // namespace gridwright
