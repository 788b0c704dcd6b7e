/*
 * Plays a rewarded ad as a countdown: Load hands out an Ad, its Show starts Present as a routine,
 * and Close ends it. The ad held in onPlacard is what marks the placard as standing, also after
 * the reward, until Close.
 */
#include "platform/services/local_ads.h"

#include <utility>

namespace gridwright {

class LocalAds::Ad final : public RewardedAd, public std::enable_shared_from_this<Ad> {
 public:
  explicit Ad(LocalAds& service) : service(service) {}

  bool CanShow() const override { return !isUsed; }

  void Show(RewardHandler onReward) override {
    const auto self = shared_from_this();
    // The ad counts as used even if another one on the screen then keeps it from opening.
    if (std::exchange(isUsed, true)) {
      OnFailedToOpen.Raise("it has been shown already");
    } else if (service->onPlacard) {
      OnFailedToOpen.Raise("another one is on the screen");
    } else {
      service->presentation = service->Run(service->Present(self, std::move(onReward)));
    }
  }

 private:
  Handle<LocalAds> service;
  bool isUsed = false;
};

void LocalAds::Initialize(std::function<void()> onDone) { After(0, std::move(onDone)); }

void LocalAds::Load(const std::string& adUnit, LoadHandler onLoaded) {
  const auto ad = adUnit.empty() ? nullptr : std::make_shared<Ad>(*this);
  After(0, [ad, onLoaded = std::move(onLoaded)] { onLoaded(ad); });
}

void LocalAds::Click() const {
  if (onPlacard) onPlacard->OnClicked.Raise();
}

void LocalAds::Close() {
  // Cleared before the events, so a handler that calls Close again does nothing. Stopping the
  // routine keeps an early close from earning the reward.
  const auto ad = std::exchange(onPlacard, nullptr);
  if (!ad) return;
  presentation.Stop();
  OnPlacardClosed.Raise();
  ad->OnClosed.Raise();
}

Routine LocalAds::Present(std::shared_ptr<RewardedAd> ad, RewardedAd::RewardHandler onReward) {
  onPlacard = ad;
  ad->OnOpened.Raise();
  ad->OnImpression.Raise();
  ad->OnPaid.Raise(0, "XXX");  // The standard code for "no currency".
  for (int left = placardSeconds; left > 0; --left) {
    OnSecondsLeft.Raise(left);
    co_await RealSeconds(1);
  }
  onReward({"view", 1});
  OnSecondsLeft.Raise(0);
}

}  // namespace gridwright
