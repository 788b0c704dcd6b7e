#pragma once

#include <string>
#include <unordered_map>

#include "platform/routines/event.h"
#include "platform/scene/component.h"
#include "state/saves/saved_maps.h"

namespace gridwright {

// The last health that each building reported, kept so that it can be saved.
class BuildingHealthData final : public Component {
 public:
  // The name is the building's, such as "PowerLine_3,-2". A building's first report of the run does
  // not replace a record that its block already has, so that a rebuilt one keeps its saved health.
  void AddHealthDataToDict(const std::string& gameobjectName, HealthRecord healthAndPowerReserve);

  // Drops the record of the building's block, also when it has not reported since the load.
  void RemoveHealthFromDict(const std::string& deletedObjectName);

  Event<> OnDataChangedHealthDict;

  // By block: this is the map that is saved, and that loading replaces.
  HealthMap dictBuildingHealthVec2Ser;
  // By name: the buildings that have reported in this run.
  std::unordered_map<std::string, HealthRecord> dictBuildingHealthAndPowerReserveData;
};

}  // namespace gridwright
