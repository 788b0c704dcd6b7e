#pragma once

#include <array>

#include "interface/panels/consumer_panel.h"

namespace gridwright {

// The values of content/network.json, which the building templates are given.
struct NetworkSettings {
  static const NetworkSettings& Get();

  RewardMultipliers rewardMultipliers;
  // By the power station's level, from 1.
  std::array<int, 3> highestPowerLevel{};
  float waitTimeToDecreaseHealthAutomatically = 0;
};

}  // namespace gridwright
