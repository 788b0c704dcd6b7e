/*
 * Describes the level as a named recipe: an ordered list of builder functions, each of which adds
 * one part to the level it is given. Nothing is built while the list is filled. The order matters,
 * since builders look up objects that earlier ones have made. The file also supplies the one
 * object that those builders hang their managers on.
 */
#include "scenes/level_scene.h"

#include "scenes/construction/build_menu.h"
#include "scenes/construction/construction_managers.h"
#include "scenes/developer/developer_tools.h"
#include "scenes/display/display.h"
#include "scenes/display/messages_and_prompts.h"
#include "scenes/display/minimap.h"
#include "scenes/display/touch_and_camera.h"
#include "scenes/jobs/jobs_scene.h"
#include "scenes/launch/town_loading.h"
#include "scenes/menus/menus.h"
#include "scenes/network/network_display.h"
#include "scenes/network/network_managers.h"
#include "scenes/saves/add_saves.h"
#include "scenes/stock/warehouse_shop_screen.h"
#include "scenes/tutorial/lessons_scene.h"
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
  steps.emplace_back(AddTouchAndCamera);
  steps.emplace_back(AddMessagesAndPrompts);

  // Construction.
  steps.emplace_back(AddConstructionManagers);
  steps.emplace_back(AddBuildMenu);

  // Jobs and the running network.
  steps.emplace_back(AddNetworkManagers);
  steps.emplace_back(AddJobs);

  // The display and its menus.
  steps.emplace_back(AddDisplay);
  steps.emplace_back(AddMinimap);
  steps.emplace_back(AddNetworkDisplay);
  steps.emplace_back(AddWarehouseShop);
  // AddMenus finds BaseReferenceUI and the rank image of NonFreqUpdateCanvas while it builds, so
  // both must exist by this step.
  steps.emplace_back(AddMenus);
  steps.emplace_back(AddDeveloperTools);

  // First launch, reload and lessons.
  steps.emplace_back(AddTownLoading);
  steps.emplace_back(AddLessons);

  return recipe;
}

SceneObject& Managers(SceneObject& level) {
  // The first call adds the child and later calls find it by name, so all callers share one object
  // whatever their order.
  SceneObject* const managers = level.FindChild("Managers");
  return managers != nullptr ? *managers : level.AddChild("Managers");
}

}  // namespace gridwright
