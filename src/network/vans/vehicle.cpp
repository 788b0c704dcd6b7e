/*
 * Runs a van's round trip: out to the site, a wait for its release, and home again. The path is
 * kept with the site first, so the way out drives it reversed and the way back as it stands. The
 * garage is told of both arrivals.
 */
#include "network/vans/vehicle.h"

#include "network/vans/warehouse_garage.h"
#include "state/blocks/individual_block.h"

namespace gridwright {

void Vehicle::InitiateMoveAtoBCoroutine(Route route) {
  path = std::move(route);
  // Drops a release left from before the trip, which would end the wait at the site at once.
  isVehiclePurposeFulfilled = false;
  Run(MoveSelfFromAtoBCoroutine());
}

Routine Vehicle::MoveSelfFromAtoBCoroutine() {
  Object().SetPosition(path.back()->Object().Position());
  co_await RefreshPath();
  co_await Drive(Route(path.rbegin(), path.rend()));
  warehouseGarage->vehicleReachedDestination = true;
  co_await Until([this] { return isVehiclePurposeFulfilled; });
  co_await ReturnToHomeWarehouse();
}

Routine Vehicle::ReturnToHomeWarehouse() {
  co_await RefreshPath();
  co_await Drive(path);
  isVehiclePurposeFulfilled = false;
  warehouseGarage->VehicleCameBack();
}

Routine Vehicle::RefreshPath() {
  co_await pathFinder.FindRouteBetweenTwoBuildings(path.front(), path.back());
  if (pathFinder.IsPathFound()) path = pathFinder.GetListOfPathBlocks();
}

}  // namespace gridwright
