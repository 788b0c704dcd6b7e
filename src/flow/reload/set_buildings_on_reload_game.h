#pragma once

#include <vector>

#include "flow/reload/saved_town.h"
#include "platform/routines/event.h"
#include "platform/scene/component.h"

namespace gridwright {

// Rebuilds the saved town on every launch, and then lets play begin. It always finishes: what
// cannot be rebuilt is logged, kept in the save files for a later launch, and told to the player.
// No save file changes until the town stands.
class SetBuildingsOnReloadGame final : public Component {
 public:
  // After the load.
  static constexpr int startOrder = 70;

  void Start() override;

  int totalBuildingsToBuild = 0;
  // Of those, what could not be put back, and is kept for a later launch.
  int unrebuiltCount = 0;
  // The town stands exactly as it was saved: nothing has run in it yet.
  Event<> OnReloaded;

 private:
  Routine Reload();
  // Leaves in `unrebuilt` what could not be put back.
  static Routine RebuildAll(std::vector<SavedBuilding> town, std::vector<SavedBuilding>& unrebuilt);
};

}  // namespace gridwright
