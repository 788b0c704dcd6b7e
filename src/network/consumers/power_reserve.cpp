/*
 * Drains a consumer station's reserve unit by unit and shows what is left on the bar in the
 * consumer's panel. The countdown waits for the reload, picks its starting value and then, while
 * the chain is complete, repeats one round: wait, subtract, set the status, redraw. Topping up
 * changes the number and flashes the glow; status and fill follow in the next round.
 */
#include "network/consumers/power_reserve.h"

#include <algorithm>
#include <cmath>

#include "network/consumers/consumer_station.h"
#include "network/health/health_building.h"
#include "network/power/power_station_working.h"
#include "platform/controls/widgets/image.h"
#include "state/buildings/building_data.h"
#include "state/economy/banks.h"
#include "state/economy/saturate.h"
#include "state/status/live_process_data_checker.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

constexpr double flashSeconds = 0.2;
constexpr double topUpSeconds = 10;

}  // namespace

void PowerReserveDisplay::Show(float shareFull, bool isPowered) {
  Object().SetActive(true);
  sliderFill->fill = shareFull;
  sliderFill->colour = isPowered ? poweredColour : unpoweredColour;
  // Show runs at each step of the countdown and the blinking loop has no end of its own, so
  // without this stop the loops would pile up.
  blinker.Stop();
  glow->Show(!isPowered);
  if (!isPowered) blinker = Run(BlinkSliderPowerLoss());
}

void PowerReserveDisplay::GlowOnAddingPower() { Run(GlowSliderBackgroundCoroutine()); }

Routine PowerReserveDisplay::BlinkSliderPowerLoss() {
  for (;;) {
    glow->borderColour = unpoweredColour;
    co_await Seconds(flashSeconds);
    glow->borderColour = glowColour;
    co_await Seconds(flashSeconds);
  }
}

Routine PowerReserveDisplay::GlowSliderBackgroundCoroutine() {
  glow->borderColour = glowColour;
  glow->Show(true);
  co_await Seconds(flashSeconds);
  glow->Show(false);
}

void PowerReserve::SetMyPowerReserve(int reserve) {
  myPowerReserve = reserve;
  valueLoadedAndSet = true;
}

void PowerReserve::AddPower() {
  const PowerStationWorking* const powerhouse = Health().MyParentPowerhouse();
  if (powerhouse == nullptr) return;
  const BuildingType type = powerhouse->Object().Get<BuildingData>().typeOfBuilding;
  const int step = GameDataMisc::Get().Of(type).initialGenerationCapacity;
  // With 45 in store, a step of 10 and a capacity of 50, the result is 50.
  myPowerReserve = std::min(Capacity(), SaturatingAdd(myPowerReserve, step));
  Display().GlowOnAddingPower();
}

void PowerReserve::AddPowerEveryFiveSecondsDEBUG() {
  Every(topUpSeconds, topUpSeconds, [this] { AddPower(); });
}

void PowerReserve::HandleLosses() const {
  const BuildingFamily family = FamilyOf(Station().Consumer().typeOfThisConsumer);
  GameMoneyBank::Get().Subtract(GameDataMisc::Get().Of(family).noPowerGameMoneyLoss);
}

ConsumerStation& PowerReserve::Station() const { return Object().Get<ConsumerStation>(); }

HealthBuilding& PowerReserve::Health() const { return Object().Get<HealthBuilding>(); }

PowerReserveDisplay& PowerReserve::Display() const {
  return Station().Consumer().Object().GetBelow<PowerReserveDisplay>(Among::All);
}

int PowerReserve::Capacity() const { return Station().Consumer().GetMyConsumerPowerNeedData(); }

Routine PowerReserve::MyPowerConsumptionCountdown() {
  // A capacity of zero would be the divisor in the interval below and in the bar's share.
  if (Capacity() == 0) co_return;
  co_await ReloadComplete();
  // Tested after the reload wait, so that a value set in the meantime is kept, even 0.
  if (!valueLoadedAndSet) myPowerReserve = Capacity();
  // A full store lasts about ten seconds, in steps of whole tenths.
  const double interval = std::round(100.0 / Capacity()) / 10;
  const Block& block = BlockOf(Object())->thisBlockData;
  for (;;) {
    if (!block.isChainComplete) co_await Until([&block] { return block.isChainComplete; });
    co_await Seconds(interval);
    myPowerReserve = std::max(0, myPowerReserve - 1);
    SetMyPowerStatus();
  }
}

void PowerReserve::SetMyPowerStatus() const {
  // With a capacity of 50, a reserve of 25 or more sets full power, 24 down to 1 leaves the status
  // as it was, and 0 stops the current and costs money again at each step.
  if (myPowerReserve >= Capacity() / 2) {
    Station().SetPowerUpStatus(ConsumerPoweredUpStatus::fullyPowered);
  } else if (myPowerReserve <= 0) {
    // Comes before the redraw, because switching off makes the station take its status anew from
    // the current.
    Health().StopCurrentFlowInMySubSequenceSiblingsParentAndDependent();
    HandleLosses();
  }
  Display().Show(static_cast<float>(myPowerReserve) / static_cast<float>(Capacity()),
                 Station().IsPowered());
}

}  // namespace gridwright
