#pragma once

#include "platform/scene/scene_object.h"

namespace gridwright {

// The bug report and the frame-rate display, with their rows in the options panel. After the menus.
void AddDeveloperTools(SceneObject& level);

}  // namespace gridwright
