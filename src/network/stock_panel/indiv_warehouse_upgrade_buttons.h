#pragma once

#include "network/stock/stock_price.h"
#include "network/stock/stock_terms.h"
#include "platform/core/colour.h"
#include "platform/scene/component.h"

namespace gridwright {

class IndivWarehousePrefabParent;
namespace ui {
class Button;
class Label;
}  // namespace ui

// What the player has chosen on a stock panel, and what it costs. Prices are worked out from the
// choice whenever they are shown or charged, so the two cannot differ.
class IndivWarehouseUpgradeButtons final : public Component {
 public:
  void SetUp() override;

  void AddToStockChangeValue();
  void SubFromStockChangeValue();
  // A capacity step takes back the choice of the next level.
  void AddToCapacityChangeValue();
  void SubFromCapacityChangeValue();
  // From now on the capacity's two pay buttons buy the next level.
  void UpgradeWarehouseLevel();
  void ResetDisplayAndCostValues();

  int StockAmount() const { return stockDisplayValue; }
  int CapacityAmount() const { return capacityDisplayValue; }
  bool IsLevelUpgrading() const { return isLevelUpgrading; }
  // Moving stock costs no keys.
  StockPrice StockCost() const;
  // Of the chosen capacity, or of the next level.
  StockPrice CapacityCost() const;

  AmountSteps stockSteps;
  AmountSteps capacitySteps;

  Handle<SceneObject> stockRelatedControl;
  Handle<ui::Button> stockIncButton;
  Handle<ui::Button> stockDecButton;
  Handle<ui::Button> stockBuySKButton;
  Handle<ui::Label> stockDisplayValueUI;
  Handle<ui::Label> stockBuyGMDisplayUI;
  // The player's own stock, which changes colour when it does not cover the chosen amount.
  Handle<ui::Label> globalStockUI;
  Colour enoughColour;
  Colour shortColour;

  // Hidden for a power station.
  Handle<SceneObject> capacityRelatedControl;
  Handle<ui::Button> capacityIncButton;
  Handle<ui::Button> capacityDecButton;
  Handle<ui::Button> upgradeButton;
  Handle<SceneObject> upgradeHighlight;
  Handle<ui::Label> capacityDisplayValueUI;
  Handle<ui::Label> capacityBuyGMDisplayUI;
  Handle<ui::Label> capacityBuySKDisplayUI;

 private:
  // Shows the building, the choice and its prices, and decides which buttons can be pressed.
  void CheckButtonsActivation() const;
  void ShowStockChoice() const;
  void ShowCapacityChoice() const;

  IndivWarehousePrefabParent* panel = nullptr;
  int stockDisplayValue = 0;
  int capacityDisplayValue = 0;
  bool isLevelUpgrading = false;
};

}  // namespace gridwright
