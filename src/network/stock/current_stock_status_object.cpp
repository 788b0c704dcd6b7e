/*
 * Turns a stock ratio into at most one visible heap, and into none at 0 or below.
 */
#include "network/stock/current_stock_status_object.h"

#include <cmath>

#include "platform/scene/scene_object.h"

namespace gridwright {
namespace {

constexpr float fullFrom = 0.65F;
constexpr float halfFrom = 0.35F;

}  // namespace

void CurrentStockStatusObject::SetCurrentCapacityView(float ratioOfStock) const {
  // A stock of 0 over a capacity of 0 gives NaN, which fails each comparison below and would hide
  // all three heaps.
  if (ratioOfStock > 1 || std::isnan(ratioOfStock)) return;
  level1StockObject->SetActive(ratioOfStock >= fullFrom);
  level2StockObject->SetActive(ratioOfStock >= halfFrom && ratioOfStock < fullFrom);
  level3StockObject->SetActive(ratioOfStock > 0 && ratioOfStock < halfFrom);
}

}  // namespace gridwright
