#pragma once

#include "network/vans/vehicle.h"
#include "platform/scene/scene.h"

namespace gridwright {

// On every warehouse, beside its stock holder. It owns the van, which hangs under the warehouse's
// block and goes when the warehouse does. The warehouse is busy for as long as the van is out.
class WarehouseGarage final : public Component {
 public:
  // `route` runs from the site to this warehouse. The van must be at home.
  void SendVehicle(Route route);
  void VehicleCameBack();

  // Made when it is first needed.
  Vehicle& Van();

  void OnDestroy() override;

  // Carries a Vehicle; its first child is the body, which shows only during a trip.
  Template constructionVehicle;

  bool vehicleSent = false;
  bool vehicleReachedDestination = false;
  // True for a quarter of a second, or until the next trip.
  bool vehicleCameBack = false;

 private:
  void ToggleConstructionVehicleVisibility(bool isVisible);
  void VechiclePositionStatus();

  Handle<Vehicle> vehicle;
};

}  // namespace gridwright
