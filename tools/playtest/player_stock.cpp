/*
 * Buys stock, capacity and a higher level for a warehouse through its stock panel. OpenStockPanel
 * must come first, since the steppers and pay buttons are looked up in the scene once the panel is
 * there. Refill and Enlarge press a stepper until the amount is reached, pay, check the result and
 * close the panel again.
 */
#include "interface/panels/building_panel.h"
#include "network/stock/stock_holder.h"
#include "network/stock_panel/indiv_warehouse_prefab_parent.h"
#include "network/stock_panel/indiv_warehouse_upgrade_buttons.h"
#include "platform/controls/widgets/button.h"
#include "playtest/player.h"
#include "state/blocks/individual_block.h"

namespace gridwright {
namespace {

// Builds the path of a pay button: "Stock" with Pay::Keys gives "Stock Panel/Stock/Pay Gems".
std::string PayButton(const std::string& section, Pay pay) {
  return "Stock Panel/" + section + (pay == Pay::Keys ? "/Pay Gems" : "/Pay Money");
}

const IndivWarehouseUpgradeButtons& Steppers() { return Find<IndivWarehouseUpgradeButtons>(); }

}  // namespace

void Player::OpenStockPanel(GridCoordinate cell) {
  TapFreeBlock(cell);
  const auto& information = BlockAt(cell).Slot().GetBelow<BuildingCanvasDataSetter>();
  Press(*information.shopButton);
  Wait(slideSeconds);
  Require(BlockAt(cell).Object().TryBelow<IndivWarehousePrefabParent>() != nullptr,
          "the stock panel of " + BlockName(cell));
}

void Player::CloseStockPanel() {
  Press("Stock Panel/Close");
  WaitUntil([] { return TryFind<IndivWarehousePrefabParent>() == nullptr; },
            "the stock panel to close", 1);
}

void Player::Refill(GridCoordinate cell, int amount, Pay pay) {
  OpenStockPanel(cell);
  // Counts presses by the size of a step. With a step of 100, an amount of 250 takes three
  // presses, which choose 300, and the check below then refuses to pay.
  for (int chosen = 0; chosen < amount; chosen += Steppers().stockSteps.step) {
    Press(*Steppers().stockIncButton);
  }
  Require(Steppers().StockAmount() == amount, "a whole number of stock steps");
  Press(PayButton("Stock", pay));
  Require(Steppers().StockAmount() == 0, "the stock to be moved to " + BlockName(cell));
  CloseStockPanel();
}

void Player::Enlarge(GridCoordinate warehouse, int amount, Pay pay) {
  OpenStockPanel(warehouse);
  // Taken before paying, because the capacity read afterwards is already the enlarged one.
  const int wanted = StockAt(warehouse).totalCapacity + amount;
  for (int chosen = 0; chosen < amount; chosen += Steppers().capacitySteps.step) {
    Press(*Steppers().capacityIncButton);
  }
  // Nothing checks for whole steps first; an amount that is no multiple of the step shows up after
  // payment, when the capacity is not the one wanted.
  Press(PayButton("Capacity", pay));
  Require(StockAt(warehouse).totalCapacity == wanted, BlockName(warehouse) + " to be enlarged");
  CloseStockPanel();
}

void Player::UpgradeWarehouse(GridCoordinate warehouse, Pay pay) {
  OpenStockPanel(warehouse);
  // The next level is worked out from the present one, so it must be read before the purchase
  // changes it.
  const BuildingType wanted = UpgradedType(BuildingAt(warehouse));
  Press(*Steppers().upgradeButton);
  // The upgrade is paid with the buttons of the capacity section, as Enlarge does.
  Press(PayButton("Capacity", pay));
  Require(BuildingAt(warehouse) == wanted, BlockName(warehouse) + " to be upgraded");
  Wait(slideSeconds);
}

}  // namespace gridwright
