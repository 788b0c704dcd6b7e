#include "network/picker/warehouse_picker.h"

#include <algorithm>

#include "construction/refusal.h"
#include "interface/messages/dialogue_box_handler.h"
#include "interface/messages/dialogues_data.h"
#include "network/routes/warehouse_range.h"
#include "network/stock/stock_holder.h"
#include "platform/controls/widgets/button.h"
#include "platform/controls/widgets/image.h"
#include "state/blocks/individual_block.h"

namespace gridwright {
namespace {

constexpr double indicatorStepSeconds = 0.25;
constexpr float indicatorStepDegrees = 22.5F;

}  // namespace

void WarehouseListCanvasScript::Start() {
  auto warehouses = BuildingToWareHouseDataCalculator{}.FindMyWarehouseNeighboursInRangeTimeManaged(
      *BlockOf(Object()));
  if (warehouses.empty()) {
    ShowMessage(DialoguesData::Get().noWarehouseFoundNearByText);
    DestroyButton();
    return;
  }
  requiredStockText->SetText(std::to_string(requiredStock));
  buildORupgeadeButton->interactable = false;
  findingIndicator->Every(0, indicatorStepSeconds,
                          [this] { findingIndicator->turn -= indicatorStepDegrees; });
  Run(GetAndSaveWarehousePaths(std::move(warehouses)));
}

Routine WarehouseListCanvasScript::GetAndSaveWarehousePaths(
    std::vector<IndividualBlock*> warehouses) {
  PathFinder pathFinder;
  std::vector<Route> routes;
  for (IndividualBlock* warehouse : warehouses) {
    co_await pathFinder.FindRouteBetweenTwoBuildings(BlockOf(Object()), warehouse);
    routes.push_back(pathFinder.GetListOfPathBlocks());
  }
  for (std::size_t i = 0; i < warehouses.size(); ++i) AddEntry(*warehouses[i], routes[i]);
  findingIndicator->Show(false);
  Find<DialogueBoxHandler>().TypeEffect(*promptText, std::string(Prompt()));
}

void WarehouseListCanvasScript::AddEntry(const IndividualBlock& warehouseBlock, Route route) {
  auto* const warehouse = warehouseBlock.Slot().TryBelow<IndividualWareHousePowerstationStatus>();
  if (warehouse == nullptr) return;
  auto& entry = Spawn(entryTemplate, *parentPanelListItems).Get<WarehouseStackPrefab>();
  entry.Fill(*warehouse, std::move(route), requiredStock);
  entry.thisButton->OnClick.Subscribe(*this, [this, &entry] { SetWarehouse(entry); });
  entries.emplace_back(entry);
}

std::string_view WarehouseListCanvasScript::Prompt() const {
  if (std::ranges::all_of(entries, [](const auto& entry) { return entry->route.empty(); })) {
    return "No Warehouse available nearby, please build a warehouse in the vicinity to complete "
           "your action";
  }
  if (std::ranges::any_of(entries, [](const auto& entry) { return entry->isStocked; })) {
    return "Choose the best suited warehouse according to you needs";
  }
  return "You need to add stock to a Warehouse in order to complete your action";
}

void WarehouseListCanvasScript::SetWarehouse(WarehouseStackPrefab& entry) {
  selectedWarehouse = entry;
  for (const auto& other : entries) other->highlighterImage->Show(other == selectedWarehouse);
  buildORupgeadeButton->interactable = true;
}

void WarehouseListCanvasScript::ContinueWithBuildOrUpgrade_Button() {
  if (!selectedWarehouse) return;
  auto* const warehouse = selectedWarehouse->individualWareHouseStatus.Get();
  if (warehouse == nullptr || warehouse->IfIsWarehouseBusy()) return;
  if (!warehouse->IfSufficientCurrentBalanceAvailable(requiredStock)) {
    ShowMessage(std::string(RefusalText(Refusal::NotEnoughMaterial)));
    return;
  }
  OnContinue.Raise(*warehouse, selectedWarehouse->route);
  DestroyButton();
}

void WarehouseListCanvasScript::DestroyButton() { Object().Discard(); }

}  // namespace gridwright
