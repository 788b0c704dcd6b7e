#pragma once

#include "platform/routines/event.h"
#include "platform/scene/component.h"
#include "state/buildings/building_type.h"

namespace gridwright {

class ConsumerStation;

enum class ConsumerPoweredUpStatus { fullyPowered, partiallyPowered, notPowered };

// On every consumer building: what it is, and whether it has power. It costs rank points every
// second that it is without.
class ConsumerBuildingData final : public Component {
 public:
  explicit ConsumerBuildingData(BuildingType type) : typeOfThisConsumer(type) {}

  void SetUp() override;

  // A building that has never had a station counts as powered, so that it costs nothing. One whose
  // station has been removed does not.
  ConsumerPoweredUpStatus GetConsumerPoweredUpStatus() const { return myCurrentPowerStatus; }
  bool LacksPower() const { return myCurrentPowerStatus == ConsumerPoweredUpStatus::notPowered; }
  // The station calls it whenever the current starts or stops, and when it goes.
  void SetPowerStatus(ConsumerPoweredUpStatus status);

  // What it asks of a power station: 0 for houses, hospitals and schools.
  int GetBuildingPowerNeed() const;
  // What a power reserve is sized by: 0 for parks and mines.
  int GetMyConsumerPowerNeedData() const;
  int RankPointsToDelete() const;

  const BuildingType typeOfThisConsumer;
  // Empty until one stands beside the building.
  Handle<ConsumerStation> consumerStation;
  Event<> OnPowerStatusReported;

 private:
  Routine HandlePowerStatusRelatedProcesses();

  ConsumerPoweredUpStatus myCurrentPowerStatus = ConsumerPoweredUpStatus::fullyPowered;
};

}  // namespace gridwright
