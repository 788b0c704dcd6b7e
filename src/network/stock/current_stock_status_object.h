#pragma once

#include "platform/scene/component.h"

namespace gridwright {

// Shows how full a warehouse or power station is, by one of three heaps in its yard.
class CurrentStockStatusObject final : public Component {
 public:
  // Above a full store, the heap stays as it was.
  void SetCurrentCapacityView(float ratioOfStock) const;

  Handle<SceneObject> level1StockObject;  // full
  Handle<SceneObject> level2StockObject;  // half
  Handle<SceneObject> level3StockObject;  // low
};

}  // namespace gridwright
