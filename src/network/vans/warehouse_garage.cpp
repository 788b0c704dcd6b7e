/*
 * Sends out a warehouse's one van and keeps the flags that tell how far the trip has got.
 * SendVehicle marks the warehouse busy and starts the van; the van itself sets
 * vehicleReachedDestination and finally calls VehicleCameBack, which frees the warehouse and hides
 * the body.
 */
#include "network/vans/warehouse_garage.h"

#include "network/stock/stock_holder.h"
#include "state/blocks/individual_block.h"

namespace gridwright {
namespace {

constexpr double cameBackSeconds = 0.25;

}  // namespace

void WarehouseGarage::SendVehicle(Route route) {
  // The last trip's reset may still be pending, and would wipe this trip's flags.
  EndRoutines();
  VechiclePositionStatus();
  vehicleSent = true;
  Object().Get<IndividualWareHousePowerstationStatus>().SetIsWarehouseBusy(true);
  ToggleConstructionVehicleVisibility(true);
  Van().InitiateMoveAtoBCoroutine(std::move(route));
}

void WarehouseGarage::VehicleCameBack() {
  vehicleCameBack = true;
  vehicleSent = false;
  Object().Get<IndividualWareHousePowerstationStatus>().SetIsWarehouseBusy(false);
  ToggleConstructionVehicleVisibility(false);
  // Clearing the flags at once would take vehicleCameBack away before code that polls it could see
  // it.
  After(cameBackSeconds, [this] { VechiclePositionStatus(); });
}

Vehicle& WarehouseGarage::Van() {
  if (!vehicle) {
    vehicle = Spawn(constructionVehicle, BlockOf(Object())->Object()).Get<Vehicle>();
    // The van reports its arrivals through this handle, so it is set before the first trip.
    vehicle->warehouseGarage = this;
  }
  return *vehicle;
}

void WarehouseGarage::OnDestroy() {
  // The van hangs under the block and not under this object, so it has to be destroyed by hand.
  if (vehicle) vehicle->Object().Destroy();
}

void WarehouseGarage::ToggleConstructionVehicleVisibility(bool isVisible) {
  Van().Object().Child(0).SetActive(isVisible);
}

void WarehouseGarage::VechiclePositionStatus() {
  vehicleSent = false;
  vehicleReachedDestination = false;
  vehicleCameBack = false;
}

}  // namespace gridwright
