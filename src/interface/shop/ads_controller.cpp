/*
 * Runs a cycle of loading, showing and replacing one rewarded ad. Start initialises the service,
 * whose callback begins the first load. A loaded ad goes to Hold, which arranges that its closing
 * or its failure to open starts the next load; a load that yields nothing is tried again after 10
 * seconds. The reward is credited in the callback given to Show, not when the ad closes.
 */
#include "interface/shop/ads_controller.h"

#include "interface/sound/audio_manager.h"
#include "platform/core/log.h"
#include "state/economy/banks.h"

namespace gridwright {

void FreeSpecialTokenAds::GrantReward(int amountToGrant) {
  SpecialTokenBank::Get().Add(amountToGrant);
  PlaySound("Blip");
}

void AdsController::Start() {
  service.Initialize([this] { LoadRewardedAd(); });
}

void AdsController::ShowRewardedAd() const {
  // A copy, because a failure to open lets go of the ad.
  const std::shared_ptr<RewardedAd> ad = rewardedAd;
  if (!ad || !ad->CanShow()) {
    LogDebug("No Ad to show");
    return;
  }
  ad->Show([](const AdReward& reward) {
    LogDebug("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount);
    FreeSpecialTokenAds::GrantReward(keysPerAd);
  });
}

void AdsController::LoadRewardedAd() {
  // Lets go of the old ad before asking for the next, so that a request to show one in the
  // meantime finds none and is turned down.
  rewardedAd.reset();
  LogDebug("Loading the rewarded ad.");
  service.Load(adUnitId, [this](std::shared_ptr<RewardedAd> ad) {
    if (ad) {
      Hold(std::move(ad));
    } else {
      After(secondsUntilRetry, [this] { LoadRewardedAd(); });
    }
  });
}

void AdsController::Hold(std::shared_ptr<RewardedAd> ad) {
  rewardedAd = std::move(ad);
  rewardedAd->OnPaid.Subscribe([](std::int64_t value, const std::string& currency) {
    LogDebug("Rewarded ad paid {} {}.", value, currency);
  });
  rewardedAd->OnImpression.Subscribe([] { LogDebug("Rewarded ad recorded an impression."); });
  rewardedAd->OnClicked.Subscribe([] { LogDebug("Rewarded ad was clicked."); });
  rewardedAd->OnClosed.Subscribe(*this, [this] { LoadRewardedAd(); });
  rewardedAd->OnFailedToOpen.Subscribe(*this, [this](const std::string& error) {
    LogError("Rewarded ad failed to open full screen content with error : {}", error);
    LoadRewardedAd();
  });
}

}  // namespace gridwright
