#include "scenes/level_scene.h"

#include "scenes/saves/add_saves.h"
#include "scenes/world/block_grid.h"
#include "scenes/world/game_state.h"
#include "scenes/world/landscape.h"

namespace gridwright {

SceneRecipe LevelScene() {
  SceneRecipe recipe{"Level", {}};
  auto& steps = recipe.steps;

  // The state of the game, and the land it is played on.
  steps.emplace_back(AddGameState);
  steps.emplace_back(AddSaves);
  steps.emplace_back(AddGrid);
  steps.emplace_back(AddLandscape);

  // Touch, camera, sound and messages.

  // Construction.

  // Jobs and the running network.

  // The display and its menus.

  // First launch, reload and lessons.

  steps.shrink_to_fit();
  return recipe;
}

SceneObject& Managers(SceneObject& level) {
  SceneObject* const managers = level.FindChild("Managers");
  return managers != nullptr ? *managers : level.AddChild("Managers");
}

}  // namespace gridwright
