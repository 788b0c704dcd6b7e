/*
 * Shows and hides the information panel of a building that holds stock. HideCanvasCloseButton does
 * both: it starts the slide, then either enables the canvas, refreshes the figures and reports to
 * CanvasRepetitionChecker, or switches the canvas off a moment later. The checker hides the
 * previously shown panel through that same method. A panel that is shown also gets a timer, which
 * slides it out after eight seconds.
 */
#include "interface/panels/building_panel.h"

#include <string>

#include "interface/canvases/block_canvases.h"
#include "interface/sound/audio_manager.h"
#include "network/power/power_station_working.h"
#include "network/stock/stock_holder.h"
#include "platform/controls/layout/canvas.h"
#include "platform/controls/tweens.h"
#include "platform/controls/widgets/button.h"
#include "state/blocks/individual_block.h"

namespace gridwright {
namespace {

constexpr float slideSeconds = 0.1F;
// Longer than the slide, so that the canvas is not switched off while the body is still moving.
constexpr double hideSeconds = 0.25;
constexpr double retractionSeconds = 8;

}  // namespace

void AnimControllerBuildingCanvas::HandleCanvasView(bool makeVisible) {
  isHidden = !makeVisible;
  ui::MoveTo(*baseObjectForMasking, {0, isHidden ? -hiddenDepth : 0}, slideSeconds);
  ui::FadeTo(*baseObjectForMasking, isHidden ? 0 : 1, slideSeconds);
  // Changes at once, so a panel on its way out takes no more taps.
  baseObjectForMasking->Get<ui::Group>().takesFinger = makeVisible;
  if (makeVisible) SelectorsRetractionTimer(true);
}

void AnimControllerBuildingCanvas::SelectorsRetractionTimer(bool toStart) {
  retraction.Stop();
  // This only slides the body out. It does not go through HideCanvasCloseButton, so no sound plays
  // and the canvas stays enabled.
  if (toStart) retraction = After(retractionSeconds, [this] { HandleCanvasView(false); });
}

bool AnimControllerBuildingCanvas::IsOpen() const {
  // isHidden is already false when the slide in begins, so the position has to tell whether it has
  // ended.
  return !isHidden && baseObjectForMasking->Get<ui::Frame>().position.y == 0;
}

void BuildingCanvasDataSetter::SetUp() {
  stockHolder = &Object().GetAbove<IndividualWareHousePowerstationStatus>();
  stockHolder->OnChanged.Subscribe(*this, [this] { UpdateCanvasData(); });
  actionButton->OnClick.Subscribe(*this, [this] { InstantiateDuoCanvas(); });
  shopButton->OnClick.Subscribe(*this, [this] { InstantiateIndivWarehousShopCanvas(); });
}

void BuildingCanvasDataSetter::Start() {
  // Also what a new building's arrival sounds like.
  if (Object().Get<AnimControllerBuildingCanvas>().IsHidden()) HideCanvasCloseButton(false);
}

void BuildingCanvasDataSetter::HideCanvasCloseButton(bool isVisible) {
  PlaySound("LowClick");
  Object().Get<AnimControllerBuildingCanvas>().HandleCanvasView(isVisible);
  // A panel that is shown again straight after being hidden has to stay.
  hiding.Stop();
  if (!isVisible) {
    hiding = After(hideSeconds, [this] { mainCanvasToHideUnHide->SetEnabled(false); });
    return;
  }
  mainCanvasToHideUnHide->SetEnabled(true);
  UpdateCanvasData();
  CanvasRepetitionChecker::Get().AddNewBuildingCanvas(*this);
}

void BuildingCanvasDataSetter::UpdateCanvasData() {
  currentStockTextUI->SetText(std::to_string(stockHolder->currentStock));
  totalCapacityTextUI->SetText(std::to_string(stockHolder->totalCapacity));
  // The power labels are touched only in here, because a warehouse's panel has none.
  if (const auto* powerhouse = stockHolder->Object().Try<PowerStationWorking>()) {
    myCurrentPowerGenerationCapacity->SetText(std::to_string(powerhouse->PowerGenerationValue()));
    powerLevelText->SetText("Power Level " +
                            std::to_string(powerhouse->PowerStatitionSliderValue()));
  }
}

void BuildingCanvasDataSetter::InstantiateDuoCanvas() {
  PlaySound("Click");
  HideCanvasCloseButton(false);
  InstantiateDuoCanavs(*BlockOf(Object()));
}

void BuildingCanvasDataSetter::InstantiateIndivWarehousShopCanvas() {
  // The panel stays open behind the shop, with a fresh eight seconds.
  Object().Get<AnimControllerBuildingCanvas>().SelectorsRetractionTimer(true);
  DeleteExistingCanvasIfAny();
  SceneObject& block = BlockOf(Object())->Object();
  Spawn(stockPanelTemplate, block).SetName(stockPanelTemplate.name + block.Name());
  PlaySound("Click");
}

void CanvasRepetitionChecker::AddNewBuildingCanvas(BuildingCanvasDataSetter& shown) {
  BuildingCanvasDataSetter* const previous = currentBuildingStockDataPanel.Get();
  // Hiding returns before it reports to the checker, so this call does not come back here. Showing
  // the same panel again leaves it open.
  if (previous != nullptr && previous != &shown) previous->HideCanvasCloseButton(false);
  currentBuildingStockDataPanel = shown;
}

}  // namespace gridwright
