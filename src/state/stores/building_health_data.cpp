/*
 * Keeps health records both by name and by block, and raises a single event once both maps are
 * settled.
 */
#include "state/stores/building_health_data.h"

#include "platform/core/log.h"

namespace gridwright {

void BuildingHealthData::AddHealthDataToDict(const std::string& gameobjectName,
                                             HealthRecord healthAndPowerReserve) {
  const auto coordinate = CoordinateFromBuildingName(gameobjectName);
  if (!coordinate) {
    LogError("\"{}\" reported its health, but is not named after a block", gameobjectName);
    return;
  }
  const bool isFirstReport =
      dictBuildingHealthAndPowerReserveData.insert_or_assign(gameobjectName, healthAndPowerReserve)
          .second;
  // A block saved with record A keeps A when the rebuilt building first reports B, though the map
  // by name then holds B; its next report overwrites both.
  if (!isFirstReport || !dictBuildingHealthVec2Ser.Contains(*coordinate)) {
    dictBuildingHealthVec2Ser.Set(*coordinate, healthAndPowerReserve);
  }
  OnDataChangedHealthDict.Raise();
}

void BuildingHealthData::RemoveHealthFromDict(const std::string& deletedObjectName) {
  const auto coordinate = CoordinateFromBuildingName(deletedObjectName);
  // Both erasures run before the test, so that neither is skipped when the other succeeds.
  const bool hadReported = dictBuildingHealthAndPowerReserveData.erase(deletedObjectName) > 0;
  const bool wasSaved = coordinate && dictBuildingHealthVec2Ser.Erase(*coordinate);
  if (hadReported || wasSaved) OnDataChangedHealthDict.Raise();
}

}  // namespace gridwright
