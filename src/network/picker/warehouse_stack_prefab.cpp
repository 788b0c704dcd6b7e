/*
 * Fills one list entry from a warehouse and its route, fixes whether the entry can be clicked, and
 * then refreshes the busy lamp on a timer.
 */
#include "network/picker/warehouse_stack_prefab.h"

#include <fmt/core.h>

#include "network/stock/stock_holder.h"
#include "platform/controls/widgets/button.h"
#include "platform/controls/widgets/image.h"

namespace gridwright {

void WarehouseStackPrefab::Fill(IndividualWareHousePowerstationStatus& warehouse,
                                Route routeFromSite, int requiredStock) {
  individualWareHouseStatus = warehouse;
  route = std::move(routeFromSite);

  Object().SetName(BlockName(warehouse.MyCoord()));
  nameLabel->SetText(Object().Name());
  // The length of the route serves as the distance, so 3 steps read as "3 miles"; an empty route
  // means that no road was found.
  distanceLabel->SetText(route.empty() ? "No road" : fmt::format("{} miles", route.size()));
  stockLabel->SetText(fmt::format("{} mt", warehouse.currentStock));
  capacityLabel->SetText(fmt::format("{} mt", warehouse.totalCapacity));

  // Reads the member, as routeFromSite has been moved from by now.
  isStocked = !route.empty() && !warehouse.IfIsWarehouseBusy() &&
              warehouse.IfSufficientCurrentBalanceAvailable(requiredStock);
  thisButton->interactable = isStocked;
  SetStackBusyStatus();
  Every(1, 1, [this] { SetStackBusyStatus(); });
}

void WarehouseStackPrefab::HighlighterImageHandler(bool highlightOrNot) const {
  highlighterImage->Show(highlightOrNot);
}

void WarehouseStackPrefab::SetStackBusyStatus() {
  // An empty handle counts as busy.
  const bool isFree = individualWareHouseStatus && !individualWareHouseStatus->IfIsWarehouseBusy();
  busyStatusImage->colour = isFree ? freeColour : busyColour;
}

}  // namespace gridwright
