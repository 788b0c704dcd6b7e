#pragma once

#include "platform/scene/scene_object.h"

namespace gridwright {

// The little working town behind the title, from content/models/title.txt, with its camera.
void AddTitleIsland(SceneObject& parent);

}  // namespace gridwright
