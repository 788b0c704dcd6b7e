#pragma once

#include <array>

#include "platform/drawing/texture.h"
#include "platform/scene/component.h"

namespace gridwright {

class IndividualWareHousePowerstationStatus;
namespace ui {
class Image;
class Label;
}  // namespace ui

// One warehouse in the shop's list, named after it. It follows the warehouse's stock and the shop's
// selection and wait.
class IndivStackControllerForWarehouse final : public Component {
 public:
  void ChangeWholeWarehouseData(IndividualWareHousePowerstationStatus& warehouse);
  void SelectCurrentWareHouse() const;

  Handle<ui::Label> nameText;
  Handle<ui::Label> levelText;
  Handle<ui::Label> totalCapacityText;
  Handle<ui::Label> currentStockText;
  Handle<ui::Image> fillBar;
  Handle<ui::Image> warehouseImageUI;
  // By level, from 1.
  std::array<TexturePtr, 3> levelImages;
  Handle<SceneObject> highlighterImage;
  // The seconds until an order for this warehouse is delivered, in a view shown only meanwhile.
  Handle<ui::Label> buyingAndUpgradingProcessCounterUItext;
  Handle<SceneObject> counterView;

 private:
  void SetDataToStack() const;

  Handle<IndividualWareHousePowerstationStatus> individualWareHouseStatus;
};

}  // namespace gridwright
