#pragma once

#include <optional>

#include "network/warehouse_shop/warehouse_shop_button_data_calculator.h"
#include "platform/routines/event.h"
#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Button;
class Label;
}  // namespace ui

// The window in which the player buys building material, capacity and levels for any warehouse.
// Keys deliver at once and game money after a wait, which goes on while the window is closed. One
// order runs at a time.
class WareHouseShop final : public Component {
 public:
  static constexpr int startOrder = 95;

  // One of the two things on offer.
  struct OfferView {
    Handle<ui::Label> hint;
    Handle<ui::Button> moneyButton;
    Handle<ui::Button> keysButton;
  };

  void SetUp() override;

  void OpenShopEvent();
  void CloseShopEvent() const { OnShopClosed.Raise(); }
  void WarehouseShopEnabledEvent() const { OnShopOpenedNewMethod.Raise(); }
  // Shows or hides the window alone.
  void HandleActivationOfWarehouseShop(bool isVisible) const;

  // Ignored while an order runs. Null selects none.
  void SelectGameobjectWarehouseForDataChange(IndividualWareHousePowerstationStatus* warehouse);
  IndividualWareHousePowerstationStatus* Selected() const {
    return individualWareHouseStatus.Get();
  }

  void AddToStockAmount();
  void SubFromStockAmount();
  // While an order runs, its own keys button ends the wait. The order is then paid in keys, in
  // place of the money.
  void PressBuyStock(Pay pay);
  void PressUpgrade(Pay pay);

  // Seconds until the running order is delivered to the selected warehouse; 0 without one.
  int GetCurrentWaitTime() const { return waitTimeForUpgradingAndBuying; }

  Event<> OnShopOpened;
  Event<> OnShopOpenedNewMethod;
  Event<> OnShopClosed;
  // The selection or the wait has changed.
  Event<> OnChanged;

  WarehouseShopButtonDataCalculator calculator;
  OfferView buying;
  OfferView upgrading;
  Handle<ui::Button> addButton;
  Handle<ui::Button> subButton;
  Handle<ui::Label> stockPurchaseAmountDisplay;
  Handle<ui::Label> gameMoneyBalanceText;
  Handle<ui::Label> specialKeysBalanceText;

 private:
  void Press(const ShopOrder& offer, Pay pay);
  Routine Fulfil(ShopOrder placed, Pay pay);
  void Refresh() const;
  void ShowOffer(const OfferView& view, const std::optional<ShopOrder>& offer) const;
  void ShowBalances() const;

  Handle<IndividualWareHousePowerstationStatus> individualWareHouseStatus;
  std::optional<ShopOrder> order;
  Pay orderIsPaidWith = Pay::Money;
  int waitTimeForUpgradingAndBuying = 0;
};

}  // namespace gridwright
