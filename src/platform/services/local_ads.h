#pragma once

#include "platform/scene/component.h"
#include "platform/services/rewarded_ads.h"

namespace gridwright {

// An advertisement service for machines that have none. It fetches nothing: a placard stands for a
// few seconds, and whoever closes it early gets no reward. It has an ad for any unit but "".
class LocalAds final : public Component, public RewardedAdService {
 public:
  static constexpr int placardSeconds = 5;

  void Initialize(std::function<void()> onDone) override;
  void Load(const std::string& adUnit, LoadHandler onLoaded) override;

  // For the placard. Both do nothing unless it stands.
  void Click() const;
  void Close();
  // As it goes up, and every second until 0, when the reward has been given.
  Event<int> OnSecondsLeft;
  Event<> OnPlacardClosed;

 private:
  class Ad;

  Routine Present(std::shared_ptr<RewardedAd> ad, RewardedAd::RewardHandler onReward);

  std::shared_ptr<RewardedAd> onPlacard;
  RoutineHandle presentation;
};

}  // namespace gridwright
