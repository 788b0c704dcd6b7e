/*
 * Carries out the pay buttons of a stock panel. A press reads the chosen amount and price from the
 * steppers, takes the payment, changes the building's holder and resets the steppers. Refusals
 * return before the holder is touched, so the player's choice stays as it was.
 */
#include "network/stock_panel/indiv_warehouse_upgrade_handler.h"

#include <string>

#include "construction/payment.h"
#include "network/stock/stock_holder.h"
#include "network/stock_panel/indiv_warehouse_prefab_parent.h"
#include "network/stock_panel/indiv_warehouse_upgrade_buttons.h"
#include "platform/controls/widgets/label.h"
#include "state/economy/banks.h"

namespace gridwright {

void IndivWarehouseUpgradeHandler::SetUp() {
  panel = &Object().Get<IndivWarehousePrefabParent>();
  steppers = &Object().Get<IndivWarehouseUpgradeButtons>();
}

void IndivWarehouseUpgradeHandler::AddToStockValue(Pay pay) const {
  if (!panel->IsOpen()) return;
  const int amount = steppers->StockAmount();
  Bank& globalStock = BankOf(panel->Goods());
  // The stock is tested before TryToCharge, so a press for 10 units with 5 in the bank ends
  // without a payment.
  if (globalStock.balance < amount || !TryToCharge(pay, steppers->StockCost().In(pay))) return;
  panel->Holder().AddToCurrentStockProperty(amount);
  globalStock.Subtract(amount);
  steppers->ResetDisplayAndCostValues();
}

void IndivWarehouseUpgradeHandler::AddToCapacityValue(Pay pay) const {
  if (!panel->IsOpen()) return;
  // TryToUpgradeWarehouse is given the way of paying, so this branch makes no charge of its own.
  if (steppers->IsLevelUpgrading()) {
    if (TryToUpgradeWarehouse(panel->Building(), pay)) panel->CloseButton();
    return;
  }
  if (!TryToCharge(pay, steppers->CapacityCost().In(pay))) return;
  panel->Holder().AddToTotalCapacityProperty(steppers->CapacityAmount());
  steppers->ResetDisplayAndCostValues();
}

Routine IndivWarehouseUpgradeHandler::HandleTimer(Handle<ui::Label> label, int waitTime) {
  label->Show(true);
  // A waitTime of 3 shows 3, 2, 1 and 0 for a second each, four seconds in all.
  for (int remaining = waitTime; remaining >= 0; --remaining) {
    label->SetText(std::to_string(remaining));
    co_await Seconds(1);
  }
  label->Show(false);
}

}  // namespace gridwright
