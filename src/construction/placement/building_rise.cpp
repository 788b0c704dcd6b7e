/*
 * Lifts a building step by step from its start height to its standing height, then marks its block
 * and raises OnRisen. Skipping the lift only sets the position, so the routine that Start runs
 * finds nothing to climb but still settles and raises the event.
 */
#include "construction/placement/building_rise.h"

#include "platform/scene/scene_object.h"
#include "state/blocks/individual_block.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

constexpr Vec3 finalPosition{0, BuildingRise::standingHeight, 0};

}  // namespace

void BuildingRise::Start() { Run(MoveBuildingUp()); }

// Frees the shared flag if the building goes while it is still moving.
void BuildingRise::OnDisable() { SetMoving(false); }

void BuildingRise::CancelWaitTime() {
  Object().SetLocalPosition(finalPosition);
  if (timeToSettle == 0) BlockOf(Object())->thisBlockData.hasInstantiated = true;
}

void BuildingRise::ShortenWaitTime() {
  timeToSettle = 0;
  CancelWaitTime();
}

Routine BuildingRise::MoveBuildingUp() {
  SceneObject& building = Object();
  // With the default step, the 8 units from -3 to 5 take eight moves, the last one cut short, or
  // about 0.4 seconds. The loop ends only on an exact landing.
  while (building.LocalPosition() != finalPosition) {
    SetMoving(true);
    co_await Seconds(timeGapBetweenEachStep);
    building.SetLocalPosition(
        StepTowards(building.LocalPosition(), finalPosition, amountToMoveInOneStep));
  }
  SetMoving(false);
  if (timeToSettle > 0) co_await Seconds(timeToSettle);
  BlockOf(building)->thisBlockData.hasInstantiated = true;
  OnRisen.Raise();
}

// The flag is shared, so only a building that has set it clears it.
void BuildingRise::SetMoving(bool moving) {
  if (moving || isMoving) LiveProcessDataChecker::Get().isInstantiating = moving;
  isMoving = moving;
}

}  // namespace gridwright
