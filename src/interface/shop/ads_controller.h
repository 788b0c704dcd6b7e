#pragma once

#include "platform/scene/component.h"
#include "platform/services/rewarded_ads.h"

namespace gridwright {

struct FreeSpecialTokenAds {
  static void GrantReward(int amountToGrant);
};

// Keeps one rewarded advertisement loaded, and gives special keys for watching it. However an ad
// ends, and also when none could be loaded, it asks for another.
class AdsController final : public Component {
 public:
  static constexpr int keysPerAd = 5;
  static constexpr double secondsUntilRetry = 10;

  AdsController(RewardedAdService& service, std::string adUnitId)
      : service(service), adUnitId(std::move(adUnitId)) {}
  void Start() override;

  void ShowRewardedAd() const;

 private:
  void LoadRewardedAd();
  void Hold(std::shared_ptr<RewardedAd> ad);

  RewardedAdService& service;
  std::string adUnitId;
  std::shared_ptr<RewardedAd> rewardedAd;
};

}  // namespace gridwright
