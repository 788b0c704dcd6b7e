/*
 * Shows the stock and capacity of the building on the panel's block and closes itself when that
 * building goes. SetUp finds the holder through the block, and Tick watches it and calls
 * CloseButton once it is gone. Code that uses Holder must first know that it is still there.
 */
#include "network/stock_panel/indiv_warehouse_prefab_parent.h"

#include <string>

#include "interface/sound/audio_manager.h"
#include "interface/warehouses/anim_controller_warehouse_shop.h"
#include "network/stock/stock_holder.h"
#include "platform/controls/layout/canvas.h"
#include "platform/controls/widgets/button.h"
#include "platform/controls/widgets/image.h"
#include "state/buildings/building_data.h"

namespace gridwright {

void IndivWarehousePrefabParent::SetUp() {
  for (auto* panel : FindAll<IndivWarehousePrefabParent>()) {
    if (panel != this) panel->Object().Discard();
  }
  individualWareHouseStatus =
      BlockOf(Object())->Building()->Get<IndividualWareHousePowerstationStatus>();
  myNameCoordinates->SetText(Holder().Object().Name());
  closeButton->OnClick.Subscribe(*this, [this] { CloseButton(); });
}

void IndivWarehousePrefabParent::Tick() {
  if (!IsOpen()) CloseButton();
}

void IndivWarehousePrefabParent::UpdateValuesInUI() const {
  myCurrentCapacity->SetText(std::to_string(Holder().totalCapacity));
  myCurrentStock->SetText(std::to_string(Holder().currentStock));
  fillBar->fill = Holder().FilledShare();
}

void IndivWarehousePrefabParent::CloseButton() {
  // Tick calls this in every frame of the slide-out. Without the guard each call would click again
  // and schedule another removal.
  if (isClosing) return;
  isClosing = true;
  mainCanvas->SetEnabled(false);
  PlaySound("Click");
  Object().Get<AnimControllerWarehouseShop>().HandleActivation(false);
  After(AnimControllerWarehouseShop::slideOutSeconds, [this] { Object().Destroy(); });
}

bool IndivWarehousePrefabParent::IsOpen() const {
  // The handle is tested before Holder dereferences it. IsDoomed catches a building that is marked
  // for removal while its handle still holds.
  return !isClosing && individualWareHouseStatus && !Holder().Object().IsDoomed();
}

const BuildingData& IndivWarehousePrefabParent::Building() const {
  return Holder().Object().Get<BuildingData>();
}

Resource IndivWarehousePrefabParent::Goods() const {
  return Holder().IsPowerHouse() ? Resource::Coal : Resource::BuildingMaterial;
}

}  // namespace gridwright
