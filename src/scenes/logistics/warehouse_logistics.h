#pragma once

#include "platform/scene/scene_object.h"

namespace gridwright {

// Gives a warehouse template its garage and van.
void AddWarehouseLogistics(SceneObject& warehouse);

}  // namespace gridwright
