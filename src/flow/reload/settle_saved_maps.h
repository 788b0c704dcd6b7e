#pragma once

namespace gridwright {

// Makes the saved maps agree with the town as it was rebuilt, so that nothing that was dropped
// haunts a later building on its block.
void SettleSavedMaps();

}  // namespace gridwright
