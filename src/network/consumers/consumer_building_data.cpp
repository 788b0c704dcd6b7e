/*
 * Holds the power state of a consumer building and takes rank points while it has no power.
 * SetPowerStatus receives the state from outside, and the routine begun in SetUp reads it once a
 * second.
 */
#include "network/consumers/consumer_building_data.h"

#include "network/looks/building_appearance.h"
#include "platform/scene/scene.h"
#include "state/economy/saturate.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/status/live_process_data_checker.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {

void ConsumerBuildingData::SetUp() { Run(HandlePowerStatusRelatedProcesses()); }

void ConsumerBuildingData::SetPowerStatus(ConsumerPoweredUpStatus status) {
  // Stored first, because LacksPower reads it on the next line and listeners may read it during
  // the event.
  myCurrentPowerStatus = status;
  Object().Get<BuildingAppearance>().Report(LookState::NoPower, LacksPower());
  OnPowerStatusReported.Raise();
}

int ConsumerBuildingData::GetBuildingPowerNeed() const {
  if (!IsConsumerBuilding(typeOfThisConsumer)) return 0;
  return GameDataMisc::Get().Of(typeOfThisConsumer).powerNeedEachSecond;
}

int ConsumerBuildingData::GetMyConsumerPowerNeedData() const {
  const BuildingFamily family = FamilyOf(typeOfThisConsumer);
  if (family == BuildingFamily::AmusementPark || family == BuildingFamily::Mine) return 0;
  return GameDataMisc::Get().Of(typeOfThisConsumer).powerNeedEachSecond;
}

// The cost grows with the level: a family value of 3 at level 2 takes 6 points. A product too
// large for the type is held at the limit instead of overflowing.
int ConsumerBuildingData::RankPointsToDelete() const {
  return SaturatingMultiply(
      GameDataMisc::Get().Of(FamilyOf(typeOfThisConsumer)).outOfPowerRankPointDelete,
      LevelOf(typeOfThisConsumer));
}

Routine ConsumerBuildingData::HandlePowerStatusRelatedProcesses() {
  // The load fills the banks, so points taken before it is complete could be overwritten.
  co_await ReloadComplete();
  for (;;) {
    co_await Seconds(1);
    // The state is sampled, not tracked: a cut that begins and ends between two samples costs
    // nothing.
    if (LacksPower()) Find<HandleRankPointsAndRanks>().SubToRankPointsBank(RankPointsToDelete());
  }
}

}  // namespace gridwright
