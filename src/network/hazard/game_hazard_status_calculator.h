#pragma once

#include <unordered_set>

#include "platform/routines/event.h"
#include "platform/scene/component.h"

namespace gridwright {

// How well the town is supplied. Consumer stations report to it, and take back what they have
// reported before they go.
class GameHazardStatusCalculator final : public Component {
 public:
  static constexpr int bestValue = 20;

  void AddToActiveConsumersList(const SceneObject& station);
  void RemoveFromActiveConsumersList(const SceneObject& station);
  void AddToHealthyConsumersList(const SceneObject& consumer);
  void RemoveFromHealthyConsumersList(const SceneObject& consumer);

  // The share of the connected consumers that have power, from 0 to `bestValue`. A hospital without
  // power makes it 0.
  int GetHazardStatusValue() const;
  bool HasUnhealthyHospital() const { return !listOfUnHealthyHospitals.empty(); }

  Event<> hazardStatusRelatedDataChanged;

 private:
  std::unordered_set<const SceneObject*> listOfAllActiveConsumers;
  std::unordered_set<const SceneObject*> listOfAllHealthyConsumers;
  std::unordered_set<const SceneObject*> listOfUnHealthyHospitals;
};

}  // namespace gridwright
