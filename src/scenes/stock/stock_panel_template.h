#pragma once

#include "platform/scene/scene.h"
#include "state/buildings/building_type.h"

namespace gridwright {

// The stock and capacity panel for a warehouse or power station of that type.
Template StockPanelTemplate(BuildingType type);

}  // namespace gridwright
