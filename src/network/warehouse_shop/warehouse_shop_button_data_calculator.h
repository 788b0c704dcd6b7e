#pragma once

#include "network/stock/stock_terms.h"
#include "network/warehouse_shop/shop_order.h"

namespace gridwright {

// The amount being ordered in the warehouse shop, and what its two offers cost.
class WarehouseShopButtonDataCalculator {
 public:
  void AddToStockAmountButton();
  void SubFromStockAmountButton();
  void ResetPriceAndAmountValues() { stockAmountToOrder = 0; }
  bool CanAdd(const IndividualWareHousePowerstationStatus& warehouse) const;
  int StockAmountToOrder() const { return stockAmountToOrder; }

  ShopOrder StockOffer(IndividualWareHousePowerstationStatus& warehouse) const;
  // More capacity, or the next level once the capacity is at this level's maximum.
  static ShopOrder RaiseOffer(IndividualWareHousePowerstationStatus& warehouse);

  ShopTerms terms;

 private:
  int stockAmountToOrder = 0;
};

}  // namespace gridwright
