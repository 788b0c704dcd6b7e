#pragma once

#include "platform/routines/event.h"
#include "platform/scene/component.h"

namespace gridwright {

// On a later launch, reads the save files into the banks, the clock, the chain registry, the health
// store and the stock store, without any change event. The loaded maps are the live stores' maps:
// read them there, and copy one before walking it while you rebuild.
//
// A file that is missing or damaged leaves its map empty, or the starting balances. So the maps
// need not agree with one another, or with the grid.
class LoadWholeDataFileAndStore final : public Component {
 public:
  static constexpr int startOrder = 10;

  void Start() override;

  // Raised once, when the loaded values are in place. Not on a first launch.
  Event<> OnDataLoadedFromFile;

 private:
  void LoadSavedData();
};

}  // namespace gridwright
