/*
 * Finds the HealthBuilding components of the scene, logs their number and asks each for a free
 * repair, which skips mere maintenance.
 */
#include "network/health/debug_set_all_healthy.h"

#include "network/health/health_building.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace gridwright {

void DebugSetAllHealthy::RepairAllBuildings() {
  const auto buildings = FindAll<HealthBuilding>();
  LogDebug("Total buildings found {}", buildings.size());
  for (HealthBuilding* building : buildings) building->Repair(Pay::Free);
}

}  // namespace gridwright
