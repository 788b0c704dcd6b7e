/*
 * Lets the player choose which warehouse supplies the site. Start looks for warehouses in range
 * and runs two routines: one turns the search indicator, the other finds each route and then fills
 * the list. A click on an entry goes to SetWarehouse, which unlocks the continue button.
 * Continuing tests the warehouse again, raises OnContinue and discards the picker; no step on this
 * path deducts stock.
 */
#include "network/picker/warehouse_picker.h"

#include <algorithm>

#include "construction/refusal.h"
#include "interface/messages/dialogue_box_handler.h"
#include "network/routes/warehouse_range.h"
#include "network/stock/stock_holder.h"
#include "platform/controls/widgets/button.h"
#include "platform/controls/widgets/image.h"
#include "state/blocks/individual_block.h"

namespace gridwright {
namespace {

// One step is a sixteenth of a turn (360 / 22.5), so a full turn takes about 16 * 0.25 = 4
// seconds.
constexpr double indicatorStepSeconds = 0.25;
constexpr float indicatorStepDegrees = 22.5F;

}  // namespace

void WarehouseListCanvasScript::Start() {
  auto warehouses = BuildingToWareHouseDataCalculator{}.FindMyWarehouseNeighboursInRangeTimeManaged(
      *BlockOf(Object()));
  if (warehouses.empty()) {
    BuildingToWareHouseDataCalculator::WarehouseNotFoundNearByEvent();
    DestroyButton();
    return;
  }
  requiredStockText->SetText(std::to_string(requiredStock));
  buildORupgeadeButton->interactable = false;
  Run(FindingIndicatorAnimating());
  Run(GetAndSaveWarehousePaths(std::move(warehouses)));
}

Routine WarehouseListCanvasScript::FindingIndicatorAnimating() const {
  while (findingIndicator->IsLive()) {
    findingIndicator->turn -= indicatorStepDegrees;
    co_await Seconds(indicatorStepSeconds);
  }
}

// The list is taken by value because the routine's frame must own it across the waits.
Routine WarehouseListCanvasScript::GetAndSaveWarehousePaths(
    std::vector<IndividualBlock*> warehouses) {
  PathFinder pathFinder;
  std::vector<Route> routes;
  for (IndividualBlock* warehouse : warehouses) {
    co_await pathFinder.FindRouteBetweenTwoBuildings(BlockOf(Object()), warehouse);
    // Stored before the next search, as one path finder serves them all.
    routes.push_back(pathFinder.GetListOfPathBlocks());
  }
  for (std::size_t i = 0; i < warehouses.size(); ++i) AddEntry(*warehouses[i], routes[i]);
  findingIndicator->Show(false);
  Find<DialogueBoxHandler>().TypeEffect(*promptText, std::string(HandleTextPanel()));
}

void WarehouseListCanvasScript::AddEntry(const IndividualBlock& warehouseBlock, Route route) {
  auto* const warehouse = warehouseBlock.Slot().TryBelow<IndividualWareHousePowerstationStatus>();
  if (warehouse == nullptr) return;
  auto& entry = Spawn(entryTemplate, *parentPanelListItems).Get<WarehouseStackPrefab>();
  entry.Fill(*warehouse, std::move(route), requiredStock);
  entry.thisButton->OnClick.Subscribe(*this, [this, &entry] { SetWarehouse(entry); });
  entries.emplace_back(entry);
}

std::string_view WarehouseListCanvasScript::HandleTextPanel() const {
  // This also holds for an empty list, so having no entries gives the same text as having no
  // roads.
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
  for (const auto& other : entries) other->HighlighterImageHandler(other == selectedWarehouse);
  buildORupgeadeButton->interactable = true;
}

void WarehouseListCanvasScript::ContinueWithBuildOrUpgrade_Button() {
  if (!selectedWarehouse) return;
  auto* const warehouse = selectedWarehouse->individualWareHouseStatus.Get();
  // A busy warehouse ends the call silently and leaves the picker open for another choice; too
  // little stock does the same with a message.
  if (warehouse == nullptr || warehouse->IfIsWarehouseBusy()) return;
  if (!warehouse->IfSufficientCurrentBalanceAvailable(requiredStock)) {
    ShowMessage(std::string(RefusalText(Refusal::NotEnoughMaterial)));
    return;
  }
  // The listeners get a reference to the route kept in the entry, so the picker is discarded only
  // after this call.
  OnContinue.Raise(*warehouse, selectedWarehouse->route);
  DestroyButton();
}

void WarehouseListCanvasScript::DeductStockFromWarehouse(
    IndividualWareHousePowerstationStatus& warehouse, int stockToDeduct) {
  if (!warehouse.IfSufficientCurrentBalanceAvailable(stockToDeduct)) return;
  warehouse.SubFromCurrentStockProperty(stockToDeduct);
}

void WarehouseListCanvasScript::DestroyButton() { Object().Discard(); }

}  // namespace gridwright
