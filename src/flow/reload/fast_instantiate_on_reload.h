#pragma once

#include "flow/reload/saved_town.h"

namespace gridwright {

// Puts one saved building back, free of charge, with its link, its health and its stock. False when
// the grid has no place for it, or nothing stands that it could hang from.
bool BuildingInstantiationOnReload(const SavedBuilding& saved);

}  // namespace gridwright
