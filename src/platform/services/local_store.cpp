/*
 * Sells products through a sheet: InitiatePurchase opens it, Confirm or Cancel closes it and tells
 * the listener. Purchases the listener leaves pending are written to the preferences and delivered
 * again by the next Initialize, which must come before any other call.
 */
#include "platform/services/local_store.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "platform/storage/preferences.h"

namespace gridwright {
namespace {

// One product identifier a line.
constexpr const char* openTransactionsKey = "store_open";

}  // namespace

void LocalStore::Initialize(std::vector<Product> newProducts, StoreListener& newListener) {
  products = std::move(newProducts);
  listener = &newListener;
  if (products.empty()) {
    listener->OnInitializeFailed("there is nothing to sell");
    return;
  }
  listener->OnInitialized(*this);

  std::istringstream open(Preferences::Get().GetString(openTransactionsKey));
  // Deleted before delivery, because Deliver appends whatever stays pending. If "a" and "b" were
  // open and only "a" completes, the key ends up holding just "b".
  Preferences::Get().DeleteKey(openTransactionsKey);
  for (std::string productId; std::getline(open, productId);) Deliver(productId);
}

void LocalStore::Confirm() {
  if (const auto productId = CloseSheet()) Deliver(*productId);
}

void LocalStore::Cancel() {
  if (const auto productId = CloseSheet()) {
    listener->OnPurchaseFailed(*productId, PurchaseFailure::Cancelled);
  }
}

void LocalStore::InitiatePurchase(const std::string& productId) {
  const auto product = std::ranges::find(products, productId, &Product::id);
  if (product == products.end()) {
    listener->OnPurchaseFailed(productId, PurchaseFailure::UnknownProduct);
  } else if (productOnSheet) {
    listener->OnPurchaseFailed(productId, PurchaseFailure::AnotherUnderWay);
  } else {
    productOnSheet = productId;
    OnSheetOpened.Raise(*product);
  }
}

std::optional<std::string> LocalStore::CloseSheet() {
  if (productOnSheet) OnSheetClosed.Raise();
  // Emptied after OnSheetClosed but before the listener hears of the outcome, so the listener may
  // start another purchase from its callback, while a handler of the event is still told
  // AnotherUnderWay.
  return std::exchange(productOnSheet, std::nullopt);
}

void LocalStore::Deliver(const std::string& productId) const {
  if (listener->ProcessPurchase(productId) == PurchaseResult::Complete) return;
  Preferences& preferences = Preferences::Get();
  preferences.SetString(openTransactionsKey,
                        preferences.GetString(openTransactionsKey) + productId + '\n');
}

}  // namespace gridwright
