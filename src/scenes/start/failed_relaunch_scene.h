#pragma once

#include "platform/scene/scene_loader.h"

namespace gridwright {

// Tells the player that the game could not restart itself after a reset. Its one button quits.
SceneRecipe FailedRelaunchScene();

}  // namespace gridwright
