/*
 * Attaches the save components to the level's shared managers object.
 */
#include "scenes/saves/add_saves.h"

#include "scenes/level_scene.h"
#include "state/saves/save_components.h"

namespace gridwright {

void AddSaves(SceneObject& level) { AddSaveComponents(Managers(level)); }

}  // namespace gridwright
