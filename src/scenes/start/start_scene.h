#pragma once

#include "platform/scene/scene_loader.h"

namespace gridwright {

// The scene that the game opens on, "Start": logo, name screen, title and loading screen.
SceneRecipe StartScene();

}  // namespace gridwright
