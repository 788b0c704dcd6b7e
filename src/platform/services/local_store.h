#pragma once

#include <optional>

#include "platform/routines/event.h"
#include "platform/scene/component.h"
#include "platform/services/in_app_store.h"

namespace gridwright {

// A store for machines that have none. It charges nothing: a sheet asks the player to confirm or
// cancel. Open transactions are kept in the preferences, so one is closed in the same commit that
// saves what it delivered.
class LocalStore final : public Component, public InAppStore, private StoreController {
 public:
  void Initialize(std::vector<Product> newProducts, StoreListener& newListener) override;

  // For the sheet. Both do nothing unless it is open.
  void Confirm();
  void Cancel();
  Event<const Product&> OnSheetOpened;
  Event<> OnSheetClosed;

 private:
  void InitiatePurchase(const std::string& productId) override;
  std::optional<std::string> CloseSheet();
  void Deliver(const std::string& productId) const;

  std::vector<Product> products;
  StoreListener* listener = nullptr;
  std::optional<std::string> productOnSheet;
};

}  // namespace gridwright
