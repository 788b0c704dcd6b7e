/*
 * Looks up prices in the tuning table and takes them from the bank of the list's currency. The
 * same code serves both lists, which differ only in that currency.
 */
#include "state/economy/price_list.h"

#include "platform/scene/scene.h"
#include "state/economy/banks.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {

int PriceList::GetCostForBuildingInstantiation(BuildingType type) const {
  const BuildingTuning& tuning = GameDataMisc::Get().Of(type);
  return currency == Resource::SpecialKeys ? tuning.costKeys : tuning.costGameMoney;
}

int PriceList::GetCostForBuildingInstantiationUpgrade(BuildingType type) const {
  // Prices the upgraded type, so callers pass the type that stands now.
  return GetCostForBuildingInstantiation(UpgradedType(type));
}

int PriceList::GetCostForBuildingRepair(BuildingType type) const {
  // Whole-number division drops the half: a build price of 75 gives a repair price of 37, and a
  // price of 1 gives 0.
  return GetCostForBuildingInstantiation(type) / 2;
}

int PriceList::GetCostForBuildingMaintenance(BuildingType type) const {
  return GetCostForBuildingRepair(type);
}

int PriceList::GetCostForClearingTrees() const {
  const GameDataMisc& tuning = GameDataMisc::Get();
  return currency == Resource::SpecialKeys ? tuning.treesCleaningCostKeys
                                           : tuning.treesCleaningCostGameMoney;
}

bool PriceList::IfSufficientBalanceAvailableBeforeSubtraction(int balanceToSubtract) const {
  // A balance equal to the price is enough.
  if (BankOf(currency).balance >= balanceToSubtract) return true;
  OnInsufficientBalanceError.Raise();
  return false;
}

void PriceList::Charge(int cost) const {
  // Subtracting 0 would still raise the bank's balance event, hence the test.
  if (cost != 0) BankOf(currency).Subtract(cost);
}

void PriceList::ChargeForBuildingInstantiation(BuildingType type) const {
  Charge(GetCostForBuildingInstantiation(type));
}

void PriceList::ChargeForBuildingInstantiationUpgrade(BuildingType type) const {
  Charge(GetCostForBuildingInstantiationUpgrade(type));
}

void PriceList::ChargeForBuildingRepair(BuildingType type) const {
  Charge(GetCostForBuildingRepair(type));
}

void PriceList::ChargeForBuildingMaintenance(BuildingType type) const {
  Charge(GetCostForBuildingMaintenance(type));
}

PriceList& PriceListFor(Pay pay) {
  if (pay == Pay::Keys) return Find<HandleTimeSavingCost>();
  // Reload and Free also end up here, although neither is charged. The list does not know how a
  // job is paid for, so callers must check IsCharged before charging.
  return Find<HandleBuildingCosts>();
}

int GetStockRequired(BuildingType type) { return GameDataMisc::Get().Of(type).buildingStockReq; }

int GetWaitTime(BuildingType type) {
  // The tuned time belongs to the family and grows with the level: 30 seconds at level 1 make 90
  // at level 3.
  return GameDataMisc::Get().Of(FamilyOf(type)).waitTime * LevelOf(type);
}

}  // namespace gridwright
