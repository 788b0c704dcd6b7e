#pragma once

#include "interface/shop/shop_catalogue.h"
#include "platform/scene/component.h"
#include "state/economy/resource.h"

namespace gridwright {

namespace ui {
class Image;
class Label;
}  // namespace ui

// The shop panel: sells packs of the two currencies through the in-app store, and makes the shop
// button blink whenever a payment elsewhere is refused.
class ShopMenuHandler final : public Component, private StoreListener {
 public:
  // All that the shop has for one currency.
  struct Shelf {
    Resource currency;
    std::vector<ConsumableItem> packs;
    Handle<SceneObject> view;
    Handle<SceneObject> tabHighlighter;
    Handle<ui::Label> balanceText;
  };

  explicit ShopMenuHandler(InAppStore& store) : store(store) {}
  void Start() override;

  // Does nothing until the store is ready.
  void Buy(const ConsumableItem& pack) const;
  void SelectView(Resource currency) const;
  void UpdateBalances() const;

  // A purchase goes to the first pack that has its identifier.
  std::vector<Shelf> shelves;
  // An outline.
  Handle<ui::Image> shopButtonHighlighter;

 private:
  void OnInitialized(StoreController& controller) override { storeController = &controller; }
  void OnInitializeFailed(const std::string& reason) override;
  PurchaseResult ProcessPurchase(const std::string& productId) override;
  void OnPurchaseFailed(const std::string& productId, PurchaseFailure failure) override;

  Routine ConnectToStore();
  Routine BlinkShopButton() const;

  InAppStore& store;
  StoreController* storeController = nullptr;
  RoutineHandle blink;
};

}  // namespace gridwright
