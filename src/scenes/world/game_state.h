#pragma once

#include "platform/scene/scene_object.h"

namespace gridwright {

// The chain registry, the two price lists and the ranks.
void AddGameState(SceneObject& level);

}  // namespace gridwright
