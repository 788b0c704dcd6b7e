/*
 * Keeps the shop's list in step with the warehouses in the town. Opening the shop starts a routine
 * that builds the list, then waits until a fresh survey differs from the stored one and builds it
 * again; closing the shop stops it.
 */
#include "network/warehouse_shop/warehouse_shop_stack_manager.h"

#include "network/stock/stock_holder.h"
#include "network/warehouse_shop/indiv_stack_controller_for_warehouse.h"
#include "network/warehouse_shop/warehouse_shop.h"
#include "state/chains/gameobject_sequence_data.h"

namespace gridwright {
namespace {

std::vector<Handle<IndividualWareHousePowerstationStatus>> AllWarehouses() {
  std::vector<Handle<IndividualWareHousePowerstationStatus>> warehouses;
  for (const auto& [number, chain] : Find<GameobjectSequenceData>().dictOfGameobject) {
    // The first building of a chain stands for the whole chain, so an empty one must be skipped
    // before front() is read.
    if (chain.empty() || chain.front()->Family() != BuildingFamily::WareHouse) continue;
    warehouses.emplace_back(chain.front()->Object().Get<IndividualWareHousePowerstationStatus>());
  }
  return warehouses;
}

}  // namespace

void WarehouseShopStackManager::SetUp() {
  auto& shop = Find<WareHouseShop>();
  shop.OnShopClosed.Subscribe(*this, [this] { following.Stop(); });
  shop.OnShopOpenedNewMethod.Subscribe(*this, [this] {
    // A second opening event must not start another routine: following would lose the first one,
    // and closing could no longer stop it.
    if (!following.IsRunning()) following = Run(FollowTheTown());
  });
}

Routine WarehouseShopStackManager::FollowTheTown() {
  for (;;) {
    GetAllWarehouSeAndSetInStack();
    // The handles are compared in order, so one warehouse replacing another counts as a change
    // even when the number stays the same.
    co_await Until([this] { return AllWarehouses() != listOfAllWareHouseGameObjects; });
  }
}

void WarehouseShopStackManager::GetAllWarehouSeAndSetInStack() {
  listOfAllWareHouseGameObjects = AllWarehouses();
  emptyNotice->SetActive(listOfAllWareHouseGameObjects.empty());
  for (SceneObject* entry : listPanel->Children()) entry->Discard();
  for (const auto& warehouse : listOfAllWareHouseGameObjects) {
    Spawn(wareHouseStackPrefab, *listPanel)
        .Get<IndivStackControllerForWarehouse>()
        .ChangeWholeWarehouseData(*warehouse);
  }
  // The selected warehouse may be one that has gone.
  auto& shop = Find<WareHouseShop>();
  // Selecting null also clears the chosen amount. The shop ignores the call while an order runs.
  if (shop.Selected() == nullptr || shop.Selected()->Object().IsDoomed()) {
    shop.SelectGameobjectWarehouseForDataChange(nullptr);
  }
}

}  // namespace gridwright
