#pragma once

#include <string>
#include <vector>

#include "platform/services/in_app_store.h"

namespace gridwright {

// One pack of the shop.
struct ConsumableItem {
  Product product;
  // The game money or special keys that it holds.
  int reward = 0;
};

// What the shop offers, from content/shop.json.
struct ShopCatalogue {
  static const ShopCatalogue& Get();

  std::vector<ConsumableItem> consItemsGM;
  std::vector<ConsumableItem> consItemsSK;
  std::string adUnitId;
};

}  // namespace gridwright
