#pragma once

#include "platform/core/colour.h"
#include "platform/core/maths.h"
#include "platform/scene/component.h"
#include "state/economy/resource.h"

namespace gridwright {

class ConsumerBuildingData;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// What a reward of each kind is multiplied by before it is shown and banked.
struct RewardMultipliers {
  int gameMoney = 12000;
  int coal = 2000;
  int buildingMaterial = 50;

  // 0 for what is never a reward.
  int Of(Resource kind) const;
};

// The panel over a consumer building: the power it needs, its countdown and its reward. The
// building's ConsumerProcessesHandler drives it.
class ConsumerDisplayDataSetter final : public Component {
 public:
  void SetUp() override;

  // The countdown comes with the skip button.
  void ShowCountdown(int seconds) const;
  void HideCountdown() const;
  void ShowSkipPrice(int keys) const;

  // Works out the amount that collecting will bank, and shows it.
  void HandleRewardAmountData(int amountOfReward, Resource typeOfReward);
  void HideRewardAmount() const;
  // The last one worked out, also after it has been hidden.
  int RewardAmount() const { return rewardAmount; }

  void HandleActivationCollectRewardButton(bool isActive);
  Vec2 CollectButtonScreenPoint() const;

  // Switches every picture and text of the panel, also in the views that are hidden now.
  void HandleImageTextVisibility(bool isVisible) const;

  RewardMultipliers rewardMultipliers;
  Handle<ui::Label> myPowerNeedText;
  // The plate behind the need, and its colours: no station, a live one, a dark one.
  Handle<ui::Image> powerPlate;
  Colour unconnectedColour;
  Colour poweredColour;
  Colour unpoweredColour;
  Handle<ui::Label> timerText;
  Handle<SceneObject> cycleView;
  Handle<ui::Button> skButton;
  Handle<ui::Label> skButtonCost;
  Handle<SceneObject> rewardAmountView;
  Handle<ui::Label> rewardAmountValue;
  Handle<ui::Button> collectRewardButton;
  // The part of the button that pulses.
  Handle<SceneObject> collectRewardButtonImage;

 private:
  void ShowPower(const ConsumerBuildingData& consumer) const;
  Routine AnimateCollectReward() const;

  RoutineHandle animateCollectReward;
  int rewardAmount = 0;
};

}  // namespace gridwright
