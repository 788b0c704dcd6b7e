/*
 * Adds a garage to a warehouse and gives it the template for its construction van.
 */
#include "scenes/logistics/warehouse_logistics.h"

#include "network/vans/warehouse_garage.h"
#include "platform/drawing/model_view.h"

namespace gridwright {
namespace {

void BuildVan(SceneObject& van) {
  van.Add<Vehicle>();
  SceneObject& body = van.AddChild("Body");
  // It keeps to the right-hand lane.
  body.SetLocalPosition({1.8F, 0, 0});
  body.Add<ModelView>("van");
  // Hidden to begin with. The root, which carries the Vehicle, stays active.
  body.SetActive(false);
}

}  // namespace

void AddWarehouseLogistics(SceneObject& warehouse) {
  warehouse.Add<WarehouseGarage>().constructionVehicle = {"Van", BuildVan};
}

}  // namespace gridwright
