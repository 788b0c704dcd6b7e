#pragma once

#include "network/consumers/consumer_building_data.h"
#include "platform/scene/component.h"

namespace gridwright {

// The end of a chain. It stands beside a consumer building, and tells that building and the hazard
// meter whether current arrives.
class ConsumerStation final : public Component {
 public:
  void SetUp() override;
  void OnEnable() override;
  void OnDisable() override;

  // Takes the status from the current in the station's HealthBuilding.
  void SetMyPowerUpStatus();
  void SetPowerUpStatus(ConsumerPoweredUpStatus status);
  bool IsPowered() const { return myPowerUpStatus != ConsumerPoweredUpStatus::notPowered; }

  ConsumerBuildingData& Consumer() const { return *consumerBuildingData; }

 private:
  Handle<ConsumerBuildingData> consumerBuildingData;
  ConsumerPoweredUpStatus myPowerUpStatus = ConsumerPoweredUpStatus::notPowered;
};

}  // namespace gridwright
