/*
 * Runs the shop around one selected warehouse and at most one order. A buy button turns the
 * calculator's offer into a Press, which starts Fulfil; that holds the order through the wait and
 * then delivers it. While an order is set, the selection and the amount are frozen. Refresh
 * redraws both offers and raises OnChanged, which the list entries follow.
 */
#include "network/warehouse_shop/warehouse_shop.h"

#include <fmt/core.h>

#include "network/stock/stock_holder.h"
#include "platform/controls/layout/canvas.h"
#include "platform/controls/widgets/button.h"
#include "state/buildings/building_data.h"
#include "state/economy/banks.h"

namespace gridwright {
namespace {

// Only capacity sells out: RaiseOffer still returns a capacity offer at the maximum when no next
// level exists.
bool IsSoldOut(const ShopOrder& offer) {
  return offer.goods == ShopGoods::Capacity &&
         IfMaxCapacityLimitForCurrentLevelWarehouseReached(*offer.warehouse);
}

std::string Describe(const ShopOrder& offer) {
  if (offer.goods == ShopGoods::Material) {
    if (!HasRoomFor(*offer.warehouse, 0)) return "This warehouse is full";
    return fmt::format("Room for {} more", offer.warehouse->GetCurrentCapacity());
  }
  if (offer.goods == ShopGoods::NextLevel) {
    return fmt::format("Upgrade to Level {}",
                       offer.warehouse->Object().Get<BuildingData>().myLevel + 1);
  }
  return IsSoldOut(offer) ? "As large as it can be" : fmt::format("Adds {}", offer.amount);
}

}  // namespace

void WareHouseShop::SetUp() {
  GameMoneyBank::Get().OnBalanceChanged.Subscribe(*this, [this] { ShowBalances(); });
  SpecialTokenBank::Get().OnBalanceChanged.Subscribe(*this, [this] { ShowBalances(); });
  // Loading raises no event of the banks.
  OnShopOpenedNewMethod.Subscribe(*this, [this] {
    ShowBalances();
    Refresh();
  });
}

void WareHouseShop::OpenShopEvent() {
  OnShopOpened.Raise();
  WarehouseShopEnabledEvent();
}

void WareHouseShop::HandleActivationOfWarehouseShop(bool isVisible) const {
  Object().Get<ui::Canvas>().SetEnabled(isVisible);
}

void WareHouseShop::SelectGameobjectWarehouseForDataChange(
    IndividualWareHousePowerstationStatus* warehouse) {
  // Fulfil has to clear the order before it calls this, or its own request would be ignored too.
  if (order) return;
  calculator.ResetPriceAndAmountValues();
  // Otherwise the former warehouse's changes would go on redrawing the shop.
  if (Selected() != nullptr) Selected()->OnChanged.Unsubscribe(*this);
  individualWareHouseStatus = warehouse;
  if (warehouse != nullptr) warehouse->OnChanged.Subscribe(*this, [this] { Refresh(); });
  Refresh();
}

void WareHouseShop::AddToStockAmount() {
  if (Selected() != nullptr && !order) calculator.AddToStockAmountButton();
  Refresh();
}

void WareHouseShop::SubFromStockAmount() {
  if (!order) calculator.SubFromStockAmountButton();
  Refresh();
}

void WareHouseShop::PressBuyStock(Pay pay) {
  if (Selected() != nullptr) Press(calculator.StockOffer(*Selected()), pay);
}

void WareHouseShop::PressUpgrade(Pay pay) {
  if (Selected() != nullptr) Press(WarehouseShopButtonDataCalculator::RaiseOffer(*Selected()), pay);
}

// Without a running order, the offer is checked and started. With one, the offer is ignored and a
// press for keys checks the order itself, then sets the wait to 0, which Fulfil notices when its
// current second is over.
void WareHouseShop::Press(const ShopOrder& offer, Pay pay) {
  if (!order) {
    if (offer.Check(pay)) Run(Fulfil(offer, pay));
  } else if (pay == Pay::Keys && order->Check(pay)) {
    orderIsPaidWith = Pay::Keys;
    waitTimeForUpgradingAndBuying = 0;
    Refresh();
  }
}

Routine WareHouseShop::Fulfil(ShopOrder placed, Pay pay) {
  order = placed;
  orderIsPaidWith = pay;
  // Keys give a wait of 0, so the loop is skipped.
  waitTimeForUpgradingAndBuying = pay == Pay::Money ? calculator.terms.waitSeconds : 0;
  while (waitTimeForUpgradingAndBuying > 0) {
    Refresh();
    co_await Seconds(1);
    // Press may have set the wait to 0 during the pause; counting down regardless would leave it
    // at -1.
    if (waitTimeForUpgradingAndBuying > 0) --waitTimeForUpgradingAndBuying;
  }
  // The copy in placed outlives this reset. Delivery uses orderIsPaidWith and not pay, since Press
  // may have changed money to keys in the meantime.
  order.reset();
  SelectGameobjectWarehouseForDataChange(nullptr);
  placed.Deliver(orderIsPaidWith);
}

void WareHouseShop::Refresh() const {
  std::optional<ShopOrder> stock;
  std::optional<ShopOrder> raise;
  if (Selected() != nullptr) {
    stock = calculator.StockOffer(*Selected());
    raise = WarehouseShopButtonDataCalculator::RaiseOffer(*Selected());
  }
  ShowOffer(buying, stock);
  ShowOffer(upgrading, raise);

  stockPurchaseAmountDisplay->SetText(std::to_string(calculator.StockAmountToOrder()));
  addButton->interactable = !order && Selected() != nullptr && calculator.CanAdd(*Selected());
  subButton->interactable = !order && calculator.StockAmountToOrder() > 0;
  OnChanged.Raise();
}

void WareHouseShop::ShowOffer(const OfferView& view, const std::optional<ShopOrder>& offer) const {
  // Material belongs to the buying view, capacity and levels to the upgrading view. For a capacity
  // order both comparisons are false in the upgrading view, so they agree and the view counts as
  // ordered.
  const bool isOrdered = order && (order->goods == ShopGoods::Material) == (&view == &buying);
  // With no warehouse selected the buttons stay enabled, but the press handlers then do nothing.
  const bool isOnSale = !order && !(offer && IsSoldOut(*offer));
  view.moneyButton->interactable = isOnSale;
  // The keys button of the ordered side stays live while money is due, which lets the player cut
  // the wait short.
  view.keysButton->interactable = isOnSale || (isOrdered && orderIsPaidWith == Pay::Money);

  StockPrice price = offer ? offer->price : StockPrice{};
  std::string hint = offer ? Describe(*offer) : "Choose a warehouse first";
  if (isOrdered) {
    // The order keeps the price at which it was placed, while a fresh offer may differ by now.
    price = order->price;
    hint = orderIsPaidWith == Pay::Keys
               ? "On its way"
               : fmt::format("Due in {} s, or now for gems", waitTimeForUpgradingAndBuying);
  }
  view.hint->SetText(hint);
  view.moneyButton->Caption().SetText(std::to_string(price.money));
  view.keysButton->Caption().SetText(std::to_string(price.keys));
}

void WareHouseShop::ShowBalances() const {
  gameMoneyBalanceText->SetText(fmt::format("{}\n Game Money", GameMoneyBank::Get().balance));
  specialKeysBalanceText->SetText(fmt::format("{}\n Keys", SpecialTokenBank::Get().balance));
}

}  // namespace gridwright
