#pragma once

#include "platform/core/colour.h"
#include "platform/scene/scene_loader.h"

namespace gridwright {

// The scene that the game opens on, "Start": logo, name screen, title and loading screen.
SceneRecipe StartScene();

// All that its first frame shows, so a window can show it while the renderer is still being made.
Colour OpeningColour();

}  // namespace gridwright
