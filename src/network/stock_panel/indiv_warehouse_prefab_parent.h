#pragma once

#include "platform/scene/component.h"
#include "state/economy/resource.h"

namespace gridwright {

class BuildingData;
class IndividualWareHousePowerstationStatus;
namespace ui {
class Button;
class Canvas;
class Image;
class Label;
}  // namespace ui

// The stock and capacity panel of one warehouse or power station, a child of that building's block.
// The same object carries its steppers (IndivWarehouseUpgradeButtons) and its actions
// (IndivWarehouseUpgradeHandler). A new panel replaces an open one, and a panel closes when its
// building is removed or rebuilt.
class IndivWarehousePrefabParent final : public Component {
 public:
  // Before the steppers and the actions, which ask it for the building.
  static constexpr int startOrder = -1;

  void SetUp() override;
  void Tick() override;

  void UpdateValuesInUI() const;
  // Hides the panel at once; its object goes a moment later.
  void CloseButton();
  // Not closing, and its building still stands.
  bool IsOpen() const;

  // Only while it is open.
  IndividualWareHousePowerstationStatus& Holder() const { return *individualWareHouseStatus; }
  const BuildingData& Building() const;
  // Coal or building material.
  Resource Goods() const;

  Handle<ui::Canvas> mainCanvas;
  Handle<ui::Button> closeButton;
  Handle<ui::Label> myNameCoordinates;
  Handle<ui::Label> myCurrentCapacity;
  Handle<ui::Label> myCurrentStock;
  Handle<ui::Image> fillBar;

 private:
  Handle<IndividualWareHousePowerstationStatus> individualWareHouseStatus;
  bool isClosing = false;
};

}  // namespace gridwright
