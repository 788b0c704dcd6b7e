#pragma once

#include "platform/routines/event.h"
#include "platform/scene/component.h"
#include "state/saves/saved_maps.h"

namespace gridwright {

// The saved stock of every warehouse and power station. `WareHouseManager` keeps it, and raises the
// event after each change so that it is saved; loading replaces the map without the event.
class WareHouseData final : public Component {
 public:
  StockMap indivWareHouseDataDict;
  Event<> OnWareHouseDataChanged;
};

}  // namespace gridwright
