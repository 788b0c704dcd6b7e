#pragma once

#include "platform/scene/scene.h"
#include "state/buildings/building_type.h"

// The canvases that belong to a building. Each is built on an object that stands on its roof.
namespace gridwright {

struct BuildingLook;

// For a warehouse or a power station.
void BuildInformationPanel(SceneObject& panel, BuildingType type);

void BuildConsumerPanel(SceneObject& panel, BuildingType type);

// The bubble that says what is wrong with a building.
Template StatusBadge(BuildingType type, const BuildingLook& look);

}  // namespace gridwright
