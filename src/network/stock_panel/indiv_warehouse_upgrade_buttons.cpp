/*
 * Holds the amounts chosen on the panel and redraws from them. Each stepper changes an amount or
 * the level flag and then calls CheckButtonsActivation, which refreshes labels, prices and
 * buttons; changes in the holder or the player's bank lead there too. Capacity and next level
 * share one set of labels, and isLevelUpgrading decides which is priced. The panel's own SetUp
 * must have run before this one.
 */
#include "network/stock_panel/indiv_warehouse_upgrade_buttons.h"

#include <string>

#include "network/stock/stock_holder.h"
#include "network/stock_panel/indiv_warehouse_prefab_parent.h"
#include "platform/controls/widgets/button.h"
#include "state/buildings/building_data.h"
#include "state/economy/banks.h"
#include "state/economy/saturate.h"
#include "state/text/money_converter.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

const BuildingTuning& WarehouseTuning(int level) {
  return GameDataMisc::Get().Of(TypeOf(BuildingFamily::WareHouse, level));
}

}  // namespace

void IndivWarehouseUpgradeButtons::SetUp() {
  panel = &Object().Get<IndivWarehousePrefabParent>();
  capacityRelatedControl->SetActive(!panel->Holder().IsPowerHouse());
  // Coal burns, vans load and rewards arrive while the panel is open.
  panel->Holder().OnChanged.Subscribe(*this, [this] { CheckButtonsActivation(); });
  BankOf(panel->Goods()).OnBalanceChanged.Subscribe(*this, [this] { CheckButtonsActivation(); });
  // No event has come yet, so the first picture is drawn by hand.
  CheckButtonsActivation();
}

void IndivWarehouseUpgradeButtons::AddToStockChangeValue() {
  // The limit is tested before the step: steps of 10 with a limit of 25 stop at 30.
  if (stockDisplayValue < stockSteps.limit) stockDisplayValue += stockSteps.step;
  CheckButtonsActivation();
}

void IndivWarehouseUpgradeButtons::SubFromStockChangeValue() {
  // While the step stays the same, amounts are whole numbers of steps, so stepping down lands on 0
  // exactly.
  if (stockDisplayValue > 0) stockDisplayValue -= stockSteps.step;
  CheckButtonsActivation();
}

void IndivWarehouseUpgradeButtons::AddToCapacityChangeValue() {
  if (capacityDisplayValue < capacitySteps.limit) capacityDisplayValue += capacitySteps.step;
  isLevelUpgrading = false;
  CheckButtonsActivation();
}

void IndivWarehouseUpgradeButtons::SubFromCapacityChangeValue() {
  if (capacityDisplayValue > 0) capacityDisplayValue -= capacitySteps.step;
  isLevelUpgrading = false;
  CheckButtonsActivation();
}

void IndivWarehouseUpgradeButtons::UpgradeWarehouseLevel() {
  // The capacity amount is kept but not priced, and the next capacity step goes on from it.
  isLevelUpgrading = true;
  CheckButtonsActivation();
}

void IndivWarehouseUpgradeButtons::ResetDisplayAndCostValues() {
  stockDisplayValue = 0;
  capacityDisplayValue = 0;
  isLevelUpgrading = false;
  CheckButtonsActivation();
}

StockPrice IndivWarehouseUpgradeButtons::StockCost() const {
  // A power station pays what a warehouse of its level does.
  const BuildingTuning& tuning = WarehouseTuning(panel->Building().myLevel);
  return {.money = SaturatingMultiply(stockDisplayValue, tuning.stockUpgradeGameMoneyMultiplier)};
}

StockPrice IndivWarehouseUpgradeButtons::CapacityCost() const {
  const BuildingData& building = panel->Building();
  if (isLevelUpgrading) return LevelUpgradePrice(building.typeOfBuilding);
  // Only the price in money grows with the level.
  return {
      SaturatingMultiply(capacityDisplayValue,
                         WarehouseTuning(building.myLevel).capacityUpgradeGameMoneyMultiplier),
      SaturatingMultiply(capacityDisplayValue, WarehouseTuning(1).capacityUpgradeKeysMultiplier)};
}

void IndivWarehouseUpgradeButtons::CheckButtonsActivation() const {
  // The bank can raise its event while the panel slides out, when Holder may no longer be used.
  if (!panel->IsOpen()) return;
  panel->UpdateValuesInUI();
  ShowStockChoice();
  if (!panel->Holder().IsPowerHouse()) ShowCapacityChoice();
}

void IndivWarehouseUpgradeButtons::ShowStockChoice() const {
  const int globalStock = BankOf(panel->Goods()).balance;
  globalStockUI->SetText(std::to_string(globalStock));
  // An empty bank shows as short even when nothing is chosen.
  globalStockUI->colour =
      globalStock < stockDisplayValue || globalStock == 0 ? shortColour : enoughColour;
  stockDisplayValueUI->SetText(MoneyConverter::FormatCurrency(stockDisplayValue));
  stockBuyGMDisplayUI->SetText(MoneyConverter::FormatCurrency(StockCost().money));

  // Looks one step ahead: with room for 50, steps of 20 and 40 chosen, 60 would not fit. The
  // balance is only compared with 0 below, so a choice may exceed it.
  const bool hasRoom = panel->Holder().GetCurrentCapacity() >= stockDisplayValue + stockSteps.step;
  stockIncButton->interactable =
      hasRoom && globalStock != 0 && stockDisplayValue < stockSteps.limit;
  stockDecButton->interactable = stockDisplayValue > 0;
}

void IndivWarehouseUpgradeButtons::ShowCapacityChoice() const {
  const int level = panel->Building().myLevel;
  // A level's price is shown in plain digits, an amount's through the currency format.
  const auto priceText = [this](int price) {
    return isLevelUpgrading ? std::to_string(price) : MoneyConverter::FormatCurrency(price);
  };
  capacityDisplayValueUI->SetText(isLevelUpgrading
                                      ? "Level " + std::to_string(level + 1)
                                      : MoneyConverter::FormatCurrency(capacityDisplayValue));
  capacityBuyGMDisplayUI->SetText(priceText(CapacityCost().money));
  capacityBuySKDisplayUI->SetText(priceText(CapacityCost().keys));
  upgradeHighlight->SetActive(isLevelUpgrading);

  // With 450 of a maximum of 500, 50 is left. In steps of 20, a choice of 20 may rise to 40, but
  // 40 may not rise to 60.
  const int growthLeft =
      SaturatingSubtract(WarehouseTuning(level).maximumCapacity, panel->Holder().totalCapacity);
  capacityIncButton->interactable = capacityDisplayValue < capacitySteps.limit &&
                                    capacityDisplayValue + capacitySteps.step <= growthLeft;
  capacityDecButton->interactable = capacityDisplayValue > 0;
  // The highest level has nothing above it to price or build.
  upgradeButton->interactable = level < HighestLevel(BuildingFamily::WareHouse);
}

}  // namespace gridwright
