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
  wareHouseShopPanel->SetEnabled(true);
}

void CanvasActivationManager::CloseShopAndOpenOtherCanvas() const {
  wareHouseShopPanel->SetEnabled(false);
  SetNonShopCanvasElementsActiveStatus(true);
}

void CanvasActivationManager::ActivateWareHouseShopPanelButton(
    bool isActive, IndividualWareHousePowerstationStatus& selectedWarehouse) const {
  wareHouseShopPanel->SetEnabled(isActive);
  auto& shop = Find<WareHouseShop>();
  shop.WarehouseShopEnabledEvent();
  shop.SelectGameobjectWarehouseForDataChange(&selectedWarehouse);
}

void CanvasActivationManager::SetNonShopCanvasElementsActiveStatus(bool on) const {
  for (const auto& canvas : nonShopCanvases) canvas->SetEnabled(on);
}

}  // namespace gridwright
