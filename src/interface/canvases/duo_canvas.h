#pragma once

#include "platform/scene/component.h"

namespace gridwright {

class BuildingData;
namespace ui {
class Button;
class Label;
}  // namespace ui

// The action menu over a network building, a child of its block. It shows only what the building's
// state allows, and closes at once if that is nothing.
class DuoCanvas final : public Component {
 public:
  void Start() override;

  // Asks first: SelectYes removes, SelectNo goes back to the buttons.
  void DeleteThisBuilding();
  void SelectYes();
  void SelectNo();
  // On a warehouse the button reads "Stock Check", and opens its stock panel.
  void UpgradeBuilding();
  void RepairOrMaintainence();
  void DestroyButton();

  Handle<ui::Label> canvasTitle;
  Handle<ui::Button> deleteButton;
  Handle<ui::Button> upgradeButton;
  Handle<ui::Button> repair_maintainButton;
  Handle<SceneObject> buttonsParent;
  Handle<SceneObject> confirmationBox;
  // The menu is as wide as its edges and a slot for each button.
  float edgesWidth = 0;
  float slotWidth = 0;

 private:
  void ChooseButtons();
  int ShownButtons() const;
  void ShowConfirmation(bool isShown);

  Handle<BuildingData> thisBuilding;
};

}  // namespace gridwright
