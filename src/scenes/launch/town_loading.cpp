#include "scenes/launch/town_loading.h"

#include "flow/first_layout/default_building_initiator.h"
#include "flow/reload/loading_screen_manager.h"
#include "flow/reload/set_buildings_on_reload_game.h"
#include "scenes/buildings/building_templates.h"
#include "scenes/display/canvas_order.h"
#include "scenes/kit/kit.h"
#include "scenes/level_scene.h"

namespace gridwright {
namespace {

constexpr Colour sky = Colour::FromBytes(140, 205, 240);

void AddLoadingOverlay(SceneObject& level) {
  using enum BuildingType;
  auto& canvas = kit::ScreenCanvas(level, "Loading Overlay", canvas_order::loading);
  auto& overlay = canvas.Object().Add<LoadingScreenManager>();
  overlay.loadingScreenImage = canvas.Object().Add<ui::Group>();
  kit::Backdrop(canvas, "Sky").Object().Get<ui::Image>().colour = sky;

  auto& card = kit::Card(canvas, "Card", ui::Centre(0, 0, 1180, 560));
  auto& row = kit::Row(card, "Supply Chain", ui::TopStrip(48, 300), 0);
  for (const BuildingType type : {PowerStationL2, SubStationL2, PowerLineL3, ConsumerHotelL2}) {
    const std::string model = BuildingModelName(type);
    kit::Picture(row, model, MakeModelPicture(model, 384, 384), ui::Sized(270, 270));
  }
  overlay.loadingText =
      kit::Title(card, "Loading", "Loading your town...", ui::BottomStrip(112, 72));
  overlay.percentageSlider = kit::ProgressBar(card, "Progress", ui::Bottom(0, 56, 760, 36));
  overlay.percentageSlider->fill = 0.3F;
}

}  // namespace

void AddTownLoading(SceneObject& level) {
  Managers(level).Add<DefaultBuildingInitiator>();
  Managers(level).Add<SetBuildingsOnReloadGame>();
  AddLoadingOverlay(level);
}

}  // namespace gridwright
