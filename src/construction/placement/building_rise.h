#pragma once

#include "platform/routines/event.h"
#include "platform/scene/component.h"

namespace gridwright {

// Raises a new network building out of the ground, and then sets its block's `hasInstantiated`.
// While it moves, `isInstantiating` holds taps off.
class BuildingRise final : public Component {
 public:
  // Heights of a building's origin above its slot: as it is created, and once it stands.
  static constexpr float sunkHeight = -3;
  static constexpr float standingHeight = 5;

  void Start() override;
  void OnDisable() override;

  // Puts the building up at once: it was bought with special keys.
  void CancelWaitTime();
  // The same without the time to settle: it is part of a town that is being laid out.
  void ShortenWaitTime();

  // Raised as the block is marked.
  Event<> OnRisen;

  float amountToMoveInOneStep = 1.05F;
  float timeGapBetweenEachStep = 0.05F;
  // Seconds from standing to being marked as risen.
  float timeToSettle = 0;

 private:
  Routine MoveBuildingUp();
  void SetMoving(bool moving);

  bool isMoving = false;
};

}  // namespace gridwright
