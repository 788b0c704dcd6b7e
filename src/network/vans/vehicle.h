#pragma once

#include "network/vans/road_mover.h"

namespace gridwright {

class WarehouseGarage;

// A warehouse's van. Its garage sends it; it waits at the site until it is released.
class Vehicle final : public RoadMover {
 public:
  // `route` runs from the site to the warehouse. Each leg looks for the best way afresh, and keeps
  // to the last known one if the road has been cut meanwhile.
  void InitiateMoveAtoBCoroutine(Route route);

  // The release. One given on the way out counts on arrival; one given at home counts for nothing.
  bool isVehiclePurposeFulfilled = false;
  Handle<WarehouseGarage> warehouseGarage;

 private:
  Routine MoveSelfFromAtoBCoroutine();
  Routine ReturnToHomeWarehouse();
  Routine RefreshPath();

  Route path;
};

}  // namespace gridwright
