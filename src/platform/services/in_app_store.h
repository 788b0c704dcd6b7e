#pragma once

#include <string>
#include <vector>

namespace gridwright {

// Something that is used up, and can be bought again.
struct Product {
  std::string id;
  std::string title;
  std::string description;
  std::string price;  // As it is shown.
};

enum class PurchaseResult {
  Complete,
  // The store keeps the transaction open, and reports it again when it is next initialised.
  Pending
};

enum class PurchaseFailure { Cancelled, UnknownProduct, AnotherUnderWay };

class StoreController {
 public:
  virtual ~StoreController() = default;
  virtual void InitiatePurchase(const std::string& productId) = 0;
};

// The store calls these on the main thread, inside a frame.
class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(StoreController& controller) = 0;
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  virtual PurchaseResult ProcessPurchase(const std::string& productId) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure failure) = 0;
};

class InAppStore {
 public:
  virtual ~InAppStore() = default;
  // The listener must last as long as the store is used.
  virtual void Initialize(std::vector<Product> products, StoreListener& listener) = 0;
};

}  // namespace gridwright
