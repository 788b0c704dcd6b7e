#pragma once

#include "platform/scene/scene_object.h"

namespace gridwright {

// The pool of canvases that hang over a block, and the replay of interrupted countdowns.
void AddJobs(SceneObject& level);

}  // namespace gridwright
