#pragma once

#include "platform/scene/scene_loader.h"

namespace gridwright {

// The game scene, "Level".
SceneRecipe LevelScene();

// The object of the level that carries the managers.
SceneObject& Managers(SceneObject& level);

}  // namespace gridwright
