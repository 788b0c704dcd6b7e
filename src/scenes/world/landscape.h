#pragma once

#include "platform/scene/scene_object.h"

namespace gridwright {

// What the map looks like: its ground, on the layer Block, and the dressing that stands on it.
void AddLandscape(SceneObject& level);

}  // namespace gridwright
