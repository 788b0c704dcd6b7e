#pragma once

#include "platform/host/window.h"
#include "platform/runtime.h"
#include "platform/scene/scene_loader.h"

namespace gridwright {

enum class Ending { Closed, Relaunch };

// Plays one launch of the game in a window, with sound, at up to 60 frames a second.
Ending PlayInWindow(Window& window, const LaunchOptions& options, SceneRecipe firstScene);

}  // namespace gridwright
