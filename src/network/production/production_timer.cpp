/*
 * Counts down in seconds and then pays a reward, both scaled by the building's level.
 * RunProcessSlow starts the routine, which pays a mine itself and otherwise shows the button,
 * whose press pays through AddToBank. SetUp must come first, since it fixes the level and
 * subscribes the button.
 */
#include "network/production/production_timer.h"

#include <string>

#include "network/consumers/consumer_building_data.h"
#include "platform/controls/widgets/button.h"
#include "state/economy/banks.h"
#include "state/economy/saturate.h"

namespace gridwright {

void ProductionTimer::SetUp() {
  const BuildingType type = Object().Get<ConsumerBuildingData>().typeOfThisConsumer;
  // Level 0 makes both products 0: the countdown shows 0 without waiting and the reward is
  // nothing.
  myBuildingLevel = FamilyOf(type) == kind ? LevelOf(type) : 0;
  timerText->Show(false);
  ShowCollectButton(false);
  if (collectRewardButton) {
    collectRewardButton->OnClick.Subscribe(*this, [this] { AddToBank(myBuildingLevel); });
  }
}

void ProductionTimer::RunProcessSlow() {
  ShowCollectButton(false);
  countdown = Run(CountDown());
}

void ProductionTimer::RunProcessFast() {
  // Stopped first, or the routine would write its next number over the text and later pay a mine.
  countdown.Stop();
  timerText->SetText("0");
  timerText->Show(false);
  if (kind == BuildingFamily::AmusementPark) ShowCollectButton(true);
}

// Each countdown pays once, so the button goes with the first press.
void ProductionTimer::AddToBank(int level) const {
  ShowCollectButton(false);
  const Resource reward = kind == BuildingFamily::Mine ? Resource::Coal : Resource::GameMoney;
  BankOf(reward).Add(SaturatingMultiply(level, baseValue));
}

Routine ProductionTimer::CountDown() {
  timerText->Show(true);
  // With a wait of 10, level 3 counts from 30. The text is set before the test, so 0 is shown too.
  for (int counter = waitTime * myBuildingLevel;; --counter) {
    timerText->SetText(std::to_string(counter));
    if (counter <= 0) break;
    co_await Seconds(1);
  }
  timerText->Show(false);
  if (kind == BuildingFamily::Mine) AddToBank(myBuildingLevel);
  ShowCollectButton(true);
}

void ProductionTimer::ShowCollectButton(bool isShown) const {
  if (collectRewardButton) collectRewardButton->Show(isShown);
}

}  // namespace gridwright
