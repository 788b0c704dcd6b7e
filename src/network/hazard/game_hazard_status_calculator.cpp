/*
 * Keeps sets of connected, powered and unpowered-hospital objects and works out one supply value
 * from them. The sets ignore duplicates, so a repeated report raises no event.
 */
#include "network/hazard/game_hazard_status_calculator.h"

#include "platform/scene/scene_object.h"

namespace gridwright {

void GameHazardStatusCalculator::AddToActiveConsumersList(const SceneObject& station) {
  if (listOfAllActiveConsumers.insert(&station).second) hazardStatusRelatedDataChanged.Raise();
}

void GameHazardStatusCalculator::RemoveFromActiveConsumersList(const SceneObject& station) {
  if (listOfAllActiveConsumers.erase(&station) > 0) hazardStatusRelatedDataChanged.Raise();
}

void GameHazardStatusCalculator::AddToHealthyConsumersList(const SceneObject& consumer) {
  // Done before the event, so that a listener no longer finds this hospital unhealthy.
  listOfUnHealthyHospitals.erase(&consumer);
  if (listOfAllHealthyConsumers.insert(&consumer).second) hazardStatusRelatedDataChanged.Raise();
}

void GameHazardStatusCalculator::RemoveFromHealthyConsumersList(const SceneObject& consumer) {
  if (consumer.Tag() == "Hospital") listOfUnHealthyHospitals.insert(&consumer);
  if (listOfAllHealthyConsumers.erase(&consumer) > 0) hazardStatusRelatedDataChanged.Raise();
}

int GameHazardStatusCalculator::GetHazardStatusValue() const {
  if (HasUnhealthyHospital()) return 0;
  if (listOfAllActiveConsumers.empty()) return bestValue;
  // Multiplied before dividing, since whole-number division drops the fraction: 3 healthy of 4
  // active gives 60 / 4 = 15, and 1 of 3 gives 6.
  return static_cast<int>(listOfAllHealthyConsumers.size() * bestValue /
                          listOfAllActiveConsumers.size());
}

}  // namespace gridwright
