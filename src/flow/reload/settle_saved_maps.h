#pragma once

#include <vector>

#include "flow/reload/saved_town.h"

namespace gridwright {

// Makes the saved maps agree with the town as it was rebuilt, so that nothing that was dropped
// haunts a later building on its block. What they held of the buildings in `unrebuilt` is kept
// apart, and saved on beside the town.
void SettleSavedMaps(const std::vector<SavedBuilding>& unrebuilt);

}  // namespace gridwright
