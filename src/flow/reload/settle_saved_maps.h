#pragma once

#include "state/saves/saved_maps.h"

namespace gridwright {

// Makes the saved maps agree with the town as it was rebuilt, so that nothing that was dropped
// haunts a later building on its block. The countdowns of `savedBlocks` are kept for their replay.
void SettleSavedMaps(const BlockMap& savedBlocks);

}  // namespace gridwright
