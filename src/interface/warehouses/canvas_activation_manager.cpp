/*
 * Switches between the warehouse shop and the other canvases. The shop's opened and closed events
 * lead to the two methods here, which call back into the same shop to show or hide it.
 * NonSelectorUIButtons is a second way in, which does not touch the other canvases.
 */
#include "interface/warehouses/canvas_activation_manager.h"

#include "interface/canvases/block_canvases.h"
#include "network/warehouse_shop/warehouse_shop.h"
#include "platform/controls/layout/canvas.h"
#include "platform/scene/scene.h"

namespace gridwright {

void CanvasActivationManager::SetUp() {
  auto& shop = Find<WareHouseShop>();
  shop.OnShopOpened.Subscribe(*this, [this] { OpenShopAndCloseOtherCanvas(); });
  shop.OnShopClosed.Subscribe(*this, [this] { CloseShopAndOpenOtherCanvas(); });
  shop.OnShopOpenedNewMethod.Subscribe(*this, DeleteExistingCanvasIfAny);
}

void CanvasActivationManager::OpenShopAndCloseOtherCanvas() const {
  SetNonShopCanvasElementsActiveStatus(false);
  Find<WareHouseShop>().HandleActivationOfWarehouseShop(true);
}

void CanvasActivationManager::CloseShopAndOpenOtherCanvas() const {
  // The order is the reverse of that for opening: whichever side is on goes off first, so the shop
  // and the other canvases are not switched on together.
  Find<WareHouseShop>().HandleActivationOfWarehouseShop(false);
  SetNonShopCanvasElementsActiveStatus(true);
}

void CanvasActivationManager::SetNonShopCanvasElementsActiveStatus(bool on) const {
  for (const auto& canvas : nonShopCanvases) canvas->SetEnabled(on);
}

void NonSelectorUIButtons::ActivateWareHouseShopPanelButton(
    bool isActive, IndividualWareHousePowerstationStatus& selectedWarehouse) {
  auto& shop = Find<WareHouseShop>();
  shop.HandleActivationOfWarehouseShop(isActive);
  // This call and the selection are made for hiding as well as for showing; isActive affects only
  // the call before them.
  shop.WarehouseShopEnabledEvent();
  shop.SelectGameobjectWarehouseForDataChange(&selectedWarehouse);
}

}  // namespace gridwright
