#pragma once

#include "platform/scene/scene_object.h"

namespace gridwright {

// The grid, with a block for every cell of the map that is not woodland.
void AddGrid(SceneObject& level);

}  // namespace gridwright
