#pragma once

#include <cstdint>

#include "network/stock/stock_price.h"
#include "platform/core/handle.h"

namespace gridwright {

class IndividualWareHousePowerstationStatus;

enum class ShopGoods : std::uint8_t { Material, Capacity, NextLevel };

// One purchase in the warehouse shop, as it stood when the player pressed the button.
struct ShopOrder {
  // Whether it could be delivered and paid now. If not, the player is told why.
  bool Check(Pay pay) const;
  // Checks again, then charges and delivers within the call: a quit before it has cost nothing.
  void Deliver(Pay pay) const;

  Handle<IndividualWareHousePowerstationStatus> warehouse;
  ShopGoods goods = ShopGoods::Material;
  int amount = 0;
  StockPrice price;
};

// Its capacity can grow no further at its level.
bool IfMaxCapacityLimitForCurrentLevelWarehouseReached(
    const IndividualWareHousePowerstationStatus& warehouse);
// It is not full, and that much more fits.
bool HasRoomFor(const IndividualWareHousePowerstationStatus& warehouse, int amount);

}  // namespace gridwright
