/*
 * Shows a shelf of packs for each currency, passes purchases to the in-app store and credits what
 * the store reports as bought. Start subscribes to the banks, the menu and the price lists, then
 * leaves ConnectToStore to wait for the reload and offer the packs. Buy only begins a purchase:
 * the balance changes later, in ProcessPurchase, and the labels follow the bank's own event.
 */
#include "interface/shop/shop_menu_handler.h"

#include "interface/display/button_highlighter.h"
#include "interface/menus/anim_controller_menu.h"
#include "interface/sound/audio_manager.h"
#include "platform/controls/widgets/image.h"
#include "platform/controls/widgets/label.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "state/economy/banks.h"
#include "state/economy/price_list.h"
#include "state/status/live_process_data_checker.h"
#include "state/text/money_converter.h"

namespace gridwright {

void ShopMenuHandler::Start() {
  SelectView(Resource::GameMoney);
  for (const Shelf& shelf : shelves) {
    BankOf(shelf.currency).OnBalanceChanged.Subscribe(*this, [this] { UpdateBalances(); });
  }
  // Loading fills the banks without an event.
  Find<AnimControllerMenu>().OnPanelOpened.Subscribe(*this, [this](MenuStatus menu) {
    if (menu == MenuStatus::ShopMenu) UpdateBalances();
  });
  for (const Pay pay : {Pay::Money, Pay::Keys}) {
    // Both price lists share one routine handle, so a new refusal restarts the blinking instead of
    // adding a second routine. Stopping the old one skips its final Show(false), which the new one
    // makes up for at its end.
    PriceListFor(pay).OnInsufficientBalanceError.Subscribe(*this, [this] {
      blink.Stop();
      blink = Run(BlinkShopButton());
    });
  }
  Run(ConnectToStore());
}

void ShopMenuHandler::Buy(const ConsumableItem& pack) const {
  if (storeController != nullptr) storeController->InitiatePurchase(pack.product.id);
}

void ShopMenuHandler::SelectView(Resource currency) const {
  for (const Shelf& shelf : shelves) {
    shelf.view->SetActive(shelf.currency == currency);
    shelf.tabHighlighter->SetActive(shelf.currency == currency);
  }
}

void ShopMenuHandler::UpdateBalances() const {
  for (const Shelf& shelf : shelves) {
    shelf.balanceText->SetText(MoneyConverter::FormatCurrency(BankOf(shelf.currency).balance));
  }
}

void ShopMenuHandler::OnInitializeFailed(const std::string& reason) {
  LogWarning("The store is closed: {}", reason);
}

PurchaseResult ShopMenuHandler::ProcessPurchase(const std::string& productId) {
  LogDebug("Purchased {}", productId);
  for (const Shelf& shelf : shelves) {
    for (const ConsumableItem& pack : shelf.packs) {
      if (pack.product.id != productId) continue;
      // The bank is credited before Complete is returned, so the store does not hear of success
      // until the player has the reward.
      BankOf(shelf.currency).Add(pack.reward);
      PlaySound("Blip");
      return PurchaseResult::Complete;
    }
  }
  // No shelf holds this identifier, so nothing was credited, and the store must not be told that
  // the purchase is complete.
  return PurchaseResult::Pending;
}

void ShopMenuHandler::OnPurchaseFailed(const std::string& /*productId*/,
                                       PurchaseFailure /*failure*/) {
  LogDebug("NO PURCHASING");
}

// The store reports its open transactions as soon as it is ready, and the load would overwrite what
// they credit.
Routine ShopMenuHandler::ConnectToStore() {
  co_await ReloadComplete();
  // The packs of all shelves go to the store as one list without their currency, which is why
  // ProcessPurchase has to find the shelf again by identifier.
  std::vector<Product> products;
  for (const Shelf& shelf : shelves) {
    for (const ConsumableItem& pack : shelf.packs) products.push_back(pack.product);
  }
  store.Initialize(std::move(products), *this);
}

Routine ShopMenuHandler::BlinkShopButton() const {
  constexpr Pulse pulse{.totalDuration = 5, .cycleDuration = 0.5F};
  shopButtonHighlighter->Show(true);
  float elapsed = 0;
  while (elapsed < pulse.Length()) {
    shopButtonHighlighter->borderColour.a = pulse.AlphaAt(elapsed);
    // The blinking is timed by adding up frame times, not by counting frames, so it lasts about as
    // long at 30 frames a second as at 120.
    elapsed += Clock::Get().SmoothedFrameTime();
    co_await NextFrame();
  }
  shopButtonHighlighter->Show(false);
}

}  // namespace gridwright
