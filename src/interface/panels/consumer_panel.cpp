/*
 * Puts a consumer building's power need, countdown, skip price and reward on its panel. SetUp
 * finds the building above it in the scene, subscribes to its power reports and hides the
 * countdown, the reward and the collect button until they are asked for. The power plate follows
 * the building's reports, while the other views change when their methods are called.
 */
#include "interface/panels/consumer_panel.h"

#include <string>

#include "network/consumers/consumer_building_data.h"
#include "platform/controls/tweens.h"
#include "platform/controls/widgets/button.h"
#include "platform/controls/widgets/image.h"
#include "state/economy/saturate.h"
#include "state/text/money_converter.h"

namespace gridwright {
namespace {

constexpr float smallestPulseScale = 0.3F;
constexpr float pulseSeconds = 0.45F;

}  // namespace

int RewardMultipliers::Of(Resource kind) const {
  switch (kind) {
    case Resource::GameMoney:
      return gameMoney;
    case Resource::Coal:
      return coal;
    case Resource::BuildingMaterial:
      return buildingMaterial;
    default:
      return 0;
  }
}

void ConsumerDisplayDataSetter::SetUp() {
  auto& consumer = Object().GetAbove<ConsumerBuildingData>();
  myPowerNeedText->SetText(std::to_string(consumer.GetBuildingPowerNeed()));
  consumer.OnPowerStatusReported.Subscribe(*this, [this, &consumer] { ShowPower(consumer); });
  // The subscription covers later reports only, so the present state is drawn once here.
  ShowPower(consumer);
  HideCountdown();
  HideRewardAmount();
  HandleActivationCollectRewardButton(false);
}

void ConsumerDisplayDataSetter::ShowCountdown(int seconds) const {
  cycleView->SetActive(true);
  timerText->SetText(std::to_string(seconds));
}

void ConsumerDisplayDataSetter::HideCountdown() const { cycleView->SetActive(false); }

void ConsumerDisplayDataSetter::ShowSkipPrice(int keys) const {
  skButtonCost->SetText(std::to_string(keys));
}

void ConsumerDisplayDataSetter::HandleRewardAmountData(int amountOfReward, Resource typeOfReward) {
  // With the default multipliers, 3 coal become 6000 and 3 building material 150. A kind that is
  // never a reward gives 0.
  rewardAmount = SaturatingMultiply(amountOfReward, rewardMultipliers.Of(typeOfReward));
  rewardAmountValue->SetText(MoneyConverter::FormatCurrency(rewardAmount));
  rewardAmountView->SetActive(true);
}

void ConsumerDisplayDataSetter::HideRewardAmount() const { rewardAmountView->SetActive(false); }

void ConsumerDisplayDataSetter::HandleActivationCollectRewardButton(bool isActive) {
  // Stopped in either case: a hidden button need not pulse, and a second activation would
  // otherwise leave two routines scaling the same image.
  animateCollectReward.Stop();
  collectRewardButton->Show(isActive);
  if (isActive) animateCollectReward = Run(AnimateCollectReward());
}

Vec2 ConsumerDisplayDataSetter::CollectButtonScreenPoint() const {
  return collectRewardButton->GetFrame().ScreenRect().Centre();
}

void ConsumerDisplayDataSetter::HandleImageTextVisibility(bool isVisible) const {
  // This sets the enabled flag of each picture and text, not the active state of the views. A
  // countdown hidden by HideCountdown therefore stays hidden when the pictures are switched on
  // again.
  for (auto* image : Object().AllBelow<ui::Image>(Among::All)) image->SetEnabled(isVisible);
  for (auto* label : Object().AllBelow<ui::Label>(Among::All)) label->SetEnabled(isVisible);
}

void ConsumerDisplayDataSetter::ShowPower(const ConsumerBuildingData& consumer) const {
  // Lack of power is tested first and outweighs the station; only without it does having a station
  // decide the colour.
  if (consumer.LacksPower()) {
    powerPlate->colour = unpoweredColour;
  } else {
    powerPlate->colour = consumer.consumerStation ? poweredColour : unconnectedColour;
  }
}

Routine ConsumerDisplayDataSetter::AnimateCollectReward() const {
  // An earlier run may have been stopped in the middle of a pulse, with the image still small.
  collectRewardButtonImage->SetLocalScale(Vec3(1));
  for (;;) {
    for (const float scale : {smallestPulseScale, 1.0F}) {
      ui::ScaleTo(*collectRewardButtonImage, scale, pulseSeconds, Ease::InOut);
      // Waits out the scaling just started, so one shrink and regrowth takes 0.9 seconds.
      co_await Seconds(pulseSeconds);
    }
  }
}

}  // namespace gridwright
