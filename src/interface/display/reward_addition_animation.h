#pragma once

#include <map>

#include "platform/core/maths.h"
#include "platform/scene/component.h"
#include "state/economy/resource.h"

namespace gridwright {

// Flies the icon of a collected reward to its counter on the display.
class RewardAdditionAnimation final : public Component {
 public:
  struct Flight {
    // Inactive unless it is flying.
    Handle<SceneObject> icon;
    Handle<SceneObject> counter;
    RoutineHandle routine;
  };

  // Starts from a point in screen pixels. Returns the icon, which is hidden again on its arrival,
  // or null for what is never a reward.
  SceneObject* AnimateReward(Vec2 initPos, Resource rewardType);

  std::map<Resource, Flight> flights;
};

}  // namespace gridwright
