#pragma once

#include "platform/routines/event.h"
#include "platform/scene/component.h"
#include "state/buildings/building_type.h"
#include "state/economy/pay.h"
#include "state/economy/resource.h"

namespace gridwright {

// The prices in one currency. Test first, then charge: charging never tests.
//
//   PriceList& prices = PriceListFor(pay);
//   const int price = prices.GetCostForBuildingRepair(type);
//   if (prices.IfSufficientBalanceAvailableBeforeSubtraction(price)) prices.Charge(price);
class PriceList : public Component {
 public:
  // 0 for a type that cannot be built.
  int GetCostForBuildingInstantiation(BuildingType type) const;
  // The build price of what the type is upgraded to.
  int GetCostForBuildingInstantiationUpgrade(BuildingType type) const;
  // Both are half the build price.
  int GetCostForBuildingRepair(BuildingType type) const;
  int GetCostForBuildingMaintenance(BuildingType type) const;
  int GetCostForClearingTrees() const;

  // Raises OnInsufficientBalanceError when the answer is no.
  bool IfSufficientBalanceAvailableBeforeSubtraction(int balanceToSubtract) const;

  // A price of 0 leaves the bank alone.
  void Charge(int cost) const;

  // Each charges the price of the same name.
  void ChargeForBuildingInstantiation(BuildingType type) const;
  void ChargeForBuildingInstantiationUpgrade(BuildingType type) const;
  void ChargeForBuildingRepair(BuildingType type) const;
  void ChargeForBuildingMaintenance(BuildingType type) const;

  Event<> OnInsufficientBalanceError;

 protected:
  explicit PriceList(Resource currency) : currency(currency) {}

 private:
  Resource currency;
};

// Game money: the slow path.
class HandleBuildingCosts final : public PriceList {
 public:
  HandleBuildingCosts() : PriceList(Resource::GameMoney) {}
};

// Special keys: the path without a countdown.
class HandleTimeSavingCost final : public PriceList {
 public:
  HandleTimeSavingCost() : PriceList(Resource::SpecialKeys) {}
};

// The scene's key prices for Pay::Keys, otherwise its money prices.
PriceList& PriceListFor(Pay pay);

// The building material that a type takes from a warehouse, whichever way it is paid for.
int GetStockRequired(BuildingType type);

// The seconds that a build paid with game money takes.
int GetWaitTime(BuildingType type);

}  // namespace gridwright
