#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/scene.h"

namespace gridwright {

class IndividualWareHousePowerstationStatus;
namespace ui {
class Button;
class Canvas;
class Label;
}  // namespace ui

// Slides the body of an information panel in and out, and out again after a while.
class AnimControllerBuildingCanvas final : public Component {
 public:
  void HandleCanvasView(bool makeVisible);
  // Starts the wait afresh, or stops it.
  void SelectorsRetractionTimer(bool toStart);

  bool IsHidden() const { return isHidden; }
  // Slid all the way in.
  bool IsOpen() const;

  Handle<SceneObject> baseObjectForMasking;
  // How far down the body lies when it is hidden.
  float hiddenDepth = 0;

 private:
  RoutineHandle retraction;
  bool isHidden = true;
};

// The information panel of a warehouse or power station: child 0 of its building.
class BuildingCanvasDataSetter final : public Component {
 public:
  void SetUp() override;
  void Start() override;

  // Shows or hides the panel. Showing it hides the one that was open before.
  void HideCanvasCloseButton(bool isVisible);
  void UpdateCanvasData();

  // "Actions": closes the panel and opens the action menu over the block.
  void InstantiateDuoCanvas();
  // "Shop": opens the stock panel as a child of the block.
  void InstantiateIndivWarehousShopCanvas();

  Handle<ui::Canvas> mainCanvasToHideUnHide;
  Handle<ui::Label> totalCapacityTextUI;
  Handle<ui::Label> currentStockTextUI;
  // Power stations only.
  Handle<ui::Label> myCurrentPowerGenerationCapacity;
  Handle<ui::Label> powerLevelText;
  Handle<ui::Button> actionButton;
  Handle<ui::Button> shopButton;
  Template stockPanelTemplate;

 private:
  IndividualWareHousePowerstationStatus* stockHolder = nullptr;
  RoutineHandle hiding;
};

// Keeps at most one information panel open.
struct CanvasRepetitionChecker : PerRun<CanvasRepetitionChecker> {
  void AddNewBuildingCanvas(BuildingCanvasDataSetter& shown);

  Handle<BuildingCanvasDataSetter> currentBuildingStockDataPanel;
};

}  // namespace gridwright
