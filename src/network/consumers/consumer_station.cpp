/*
 * Tells the building whether current flows through its station, and keeps the hazard calculator's
 * lists in step. OnEnable links the station to the building and reports a first status; OnDisable
 * takes it off again. Each status goes through SetPowerUpStatus, which informs the building before
 * it updates the list of healthy consumers.
 */
#include "network/consumers/consumer_station.h"

#include "network/hazard/game_hazard_status_calculator.h"
#include "network/health/health_building.h"
#include "platform/scene/scene.h"

namespace gridwright {

void ConsumerStation::SetUp() {
  consumerBuildingData = Object().Parent().GetBelow<ConsumerBuildingData>();
}

void ConsumerStation::OnEnable() {
  // Linked before the status is reported, so that listeners to the building's event already find
  // this station.
  consumerBuildingData->consumerStation = this;
  Find<GameHazardStatusCalculator>().AddToActiveConsumersList(Object());
  SetMyPowerUpStatus();
}

void ConsumerStation::OnDisable() {
  // During an upgrade the next station may already have taken over.
  if (consumerBuildingData && consumerBuildingData->consumerStation.Get() == this) {
    // Cleared before the report, so that listeners see a building without a station.
    consumerBuildingData->consumerStation = nullptr;
    SetPowerUpStatus(ConsumerPoweredUpStatus::notPowered);
  }
  // The active list holds the station's object, the healthy list the building's. So this station
  // leaves the active list even when another has taken over the building.
  Find<GameHazardStatusCalculator>().RemoveFromActiveConsumersList(Object());
}

void ConsumerStation::SetMyPowerUpStatus() {
  SetPowerUpStatus(Object().Get<HealthBuilding>().IsCurrentFlowing()
                       ? ConsumerPoweredUpStatus::fullyPowered
                       : ConsumerPoweredUpStatus::notPowered);
}

void ConsumerStation::SetPowerUpStatus(ConsumerPoweredUpStatus status) {
  myPowerUpStatus = status;
  consumerBuildingData->SetPowerStatus(status);
  auto& hazards = Find<GameHazardStatusCalculator>();
  if (IsPowered()) {
    hazards.AddToHealthyConsumersList(consumerBuildingData->Object());
  } else {
    hazards.RemoveFromHealthyConsumersList(consumerBuildingData->Object());
  }
}

}  // namespace gridwright
