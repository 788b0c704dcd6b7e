/*
 * Reads network.json once, checks it and shares the result through NetworkSettings::Get.
 */
#include "scenes/network/network_settings.h"

#include <algorithm>

#include "platform/core/content_json.h"

namespace gridwright {
namespace {

constexpr std::string_view file = "network.json";

// `at` throws when a key is missing, so an absent value is not silently replaced by a default.
NetworkSettings Read(const nlohmann::json& json) {
  const NetworkSettings settings{
      .rewardMultipliers = {.gameMoney = json.at("rewardMultiplierGM"),
                            .coal = json.at("rewardMultiplierCM"),
                            .buildingMaterial = json.at("rewardMultiplierBM")},
      .highestPowerLevel = json.at("highestPowerLevel"),
      .waitTimeToDecreaseHealthAutomatically = json.at("waitTimeToDecreaseHealthAutomatically")};

  const RewardMultipliers& rewards = settings.rewardMultipliers;
  if (std::min({rewards.gameMoney, rewards.coal, rewards.buildingMaterial}) < 1) {
    RejectContent(file, "a reward multiplier must be 1 or more");
  }
  // Checking the first level is enough, because a sorted list has its smallest value there: 2, 2,
  // 5 passes, while 3, 2, 5 and 1, 4, 5 are rejected.
  if (settings.highestPowerLevel[0] < 2 || !std::ranges::is_sorted(settings.highestPowerLevel)) {
    RejectContent(file, "highestPowerLevel must be 2 or more, and never fall with an upgrade");
  }
  if (settings.waitTimeToDecreaseHealthAutomatically <= 0) {
    RejectContent(file, "waitTimeToDecreaseHealthAutomatically must be above 0");
  }
  return settings;
}

}  // namespace

// The static is initialised on the first call only; if reading throws, the next call tries again.
const NetworkSettings& NetworkSettings::Get() {
  static const NetworkSettings settings = ReadContentJson(file, Read);
  return settings;
}

}  // namespace gridwright
