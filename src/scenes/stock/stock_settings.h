#pragma once

#include "network/stock/stock_terms.h"

namespace gridwright {

// The values of content/stock.json, which the stock panel and the warehouse shop are given.
struct StockSettings {
  static const StockSettings& Get();

  AmountSteps material;
  AmountSteps coal;
  AmountSteps capacity;
  ShopTerms shop;
};

}  // namespace gridwright
