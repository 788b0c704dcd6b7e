/*
 * Adds two managers to the level's shared managers object, then a canvas with the loading page.
 * The overlay's manager is handed the group, text, bar and tip that it works with.
 */
#include "scenes/launch/town_loading.h"

#include "flow/first_layout/default_building_initiator.h"
#include "flow/reload/loading_screen_manager.h"
#include "flow/reload/set_buildings_on_reload_game.h"
#include "flow/start/ref_loading_screen.h"
#include "scenes/display/canvas_order.h"
#include "scenes/launch/loading_page.h"
#include "scenes/level_scene.h"

namespace gridwright {
namespace {

void AddLoadingOverlay(SceneObject& level) {
  auto& canvas = kit::ScreenCanvas(level, "Loading Overlay", canvas_order::loading);
  auto& overlay = canvas.Object().Add<LoadingScreenManager>();
  overlay.loadingScreenImage = canvas.Object().Add<ui::Group>();
  const LoadingPage page = AddLoadingPage(canvas);
  overlay.loadingText = page.text;
  overlay.percentageSlider = page.bar;
  overlay.tipText = page.tip;
  // The level is built behind the start scene's loading screen, whose tip stays to be read.
  if (const auto* before = TryFind<RefLoadingScreen>()) {
    // TryFind gives null when no such screen exists, and the tip then keeps the text it was built
    // with.
    page.tip.SetText(before->loadingDialogueText->Text());
  }
}

}  // namespace

void AddTownLoading(SceneObject& level) {
  // Managers creates its object on first use, so this works whichever builder ran before.
  Managers(level).Add<DefaultBuildingInitiator>();
  Managers(level).Add<SetBuildingsOnReloadGame>();
  AddLoadingOverlay(level);
}

}  // namespace gridwright
