/*
 * Balances a power station against the consumer stations registered with it. Generation follows
 * the slider, while demand and coal need depend on the stations still standing. The coal loop
 * tests both, burns stock in steps and stops the current when either falls short; a moved slider
 * repeats the power test at once. Starts and stops of the current come back through CoalCoroutine,
 * which can restart the loop, so flags mark the changes that must cause no reaction.
 */
#include "network/power/power_station_working.h"

#include <algorithm>

#include "network/consumers/consumer_building_data.h"
#include "network/consumers/consumer_station.h"
#include "network/health/health_building.h"
#include "network/looks/building_appearance.h"
#include "network/stock/stock_holder.h"
#include "platform/controls/widgets/slider.h"
#include "platform/scene/scene.h"
#include "state/buildings/building_data.h"
#include "state/economy/saturate.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/status/live_process_data_checker.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

constexpr double burnSeconds = 10;
constexpr double overloadCheckSeconds = 1;

// A removed station stays in the scene until the end of its frame.
bool Stands(const Handle<ConsumerStation>& station) {
  return station && !station->Object().IsDoomed();
}

const BuildingTuning& TuningOf(const SceneObject& powerStation) {
  return GameDataMisc::Get().Of(powerStation.Get<BuildingData>().typeOfBuilding);
}

}  // namespace

void PowerStationWorking::SetUp() {
  thisHealthBuilding = &Object().Get<HealthBuilding>();
  stockHolder = &Object().Get<IndividualWareHousePowerstationStatus>();
  coalCoroutine = Prepare(UseCoalCoroutine());
  powerStationSlider->OnChanged.Subscribe(*this, [this](int /*level*/) {
    // A restored level must neither switch the current nor save, so the change made by
    // RestorePowerLevel ends here.
    if (isRestoringPowerLevel) return;
    PowerGenerationCapacityHandler();
    stockHolder->UpdateWarehouseDataAndCalltoSaveInDict();
  });
  Run(HandleOverload());
}

int PowerStationWorking::PowerStatitionSliderValue() const { return powerStationSlider->Value(); }

void PowerStationWorking::RestorePowerLevel(int level) {
  isRestoringPowerLevel = true;
  powerStationSlider->SetValue(level);
  isRestoringPowerLevel = false;
}

int PowerStationWorking::PowerGenerationValue() const {
  return SaturatingMultiply(PowerStatitionSliderValue(),
                            TuningOf(Object()).initialGenerationCapacity);
}

int PowerStationWorking::GetMyConsumersPowerneeds() const {
  int demand = 0;
  for (const auto& station : myConsumerStations) {
    // Saturating addition holds a huge demand at the limit of int, where a plain overflow could
    // make it look small.
    if (Stands(station)) demand = SaturatingAdd(demand, station->Consumer().GetBuildingPowerNeed());
  }
  return demand;
}

bool PowerStationWorking::IfSufficientPowerAvailable() {
  // Equality suffices: 150 generated for a need of 150 is enough, while a need of 151 overloads.
  HandlePowerStationOverload(PowerGenerationValue() < GetMyConsumersPowerneeds());
  return !isOverloaded;
}

void PowerStationWorking::HandlePowerStationOverload(bool isOverLoaded) {
  isOverloaded = isOverLoaded;
  Object().Get<BuildingAppearance>().Report(LookState::Overloaded, isOverloaded);
}

// Counts standing stations whether or not they are lit: a coalNeed of 2 with 3 stations costs 6
// for each burn, and without stations a burn costs nothing.
int PowerStationWorking::GetPowerStationCoalNeedEveryInterval() const {
  return SaturatingMultiply(TuningOf(Object()).coalNeed, PowerDrawingConsumers());
}

bool PowerStationWorking::IfSufficientCoalAvailable() {
  const bool suffices =
      stockHolder->IfSufficientCurrentBalanceAvailable(GetPowerStationCoalNeedEveryInterval());
  // Without stations the need is 0, which even an empty stock may cover, so the look tests the
  // stock itself as well.
  Object().Get<BuildingAppearance>().Report(LookState::NoStock,
                                            !suffices || stockHolder->currentStock <= 0);
  return suffices;
}

void PowerStationWorking::AddConsumerStation(ConsumerStation& station) {
  // Dropping the station's earlier entry keeps it from counting twice in demand and coal when it
  // registers again.
  std::erase_if(myConsumerStations,
                [&station](const auto& known) { return !known || known.Get() == &station; });
  myConsumerStations.emplace_back(station);
}

void PowerStationWorking::StartCurrentIfDark() {
  // A branch that was finished while power or coal was short is dark beside its lit neighbours.
  // One behind a breakdown stays dark, and a start for it would only bring the next burn forward.
  const auto isDarkButReachable = [](const Handle<ConsumerStation>& station) {
    return Stands(station) && !station->IsPowered() &&
           station->Object().Get<HealthBuilding>().HasSoundWayBack();
  };
  if (std::ranges::any_of(myConsumerStations, isDarkButReachable) ||
      !thisHealthBuilding->IsCurrentFlowing()) {
    thisHealthBuilding->StartCurrentFlowInMySubSequenceSiblingsParentAndDependent();
  }
}

void PowerStationWorking::CoalCoroutine(Current current) {
  // The loop's own stop of the current reports back here, and without this test the loop would
  // stop itself midway.
  if (isCoalLoopStoppingCurrent) return;
  const bool hasConsumers = PowerDrawingConsumers() > 0;
  // With consumers, either event stops and resumes the loop, which brings the next burn forward.
  // With none, a stop only stops it and a start only resumes it.
  if (hasConsumers || current == Current::Stopped) coalCoroutine.Stop();
  if (hasConsumers || current == Current::Started) coalCoroutine.Resume();
}

void PowerStationWorking::HandlePowerstationSmoke() {
  const bool isRunning = std::ranges::any_of(myConsumerStations, [](const auto& station) {
    return Stands(station) && station->IsPowered();
  });
  Object().Get<BuildingAppearance>().SetSmoking(isRunning);
}

int PowerStationWorking::PowerDrawingConsumers() const {
  return static_cast<int>(std::ranges::count_if(myConsumerStations, Stands));
}

void PowerStationWorking::PowerGenerationCapacityHandler() {
  if (IfSufficientPowerAvailable()) {
    StartCurrentIfDark();
  } else {
    thisHealthBuilding->StopCurrentFlowInMySubSequenceSiblingsParentAndDependent();
  }
}

Routine PowerStationWorking::UseCoalCoroutine() {
  co_await ReloadComplete();
  for (;;) {
    if (IfSufficientCoalAvailable() && IfSufficientPowerAvailable()) {
      // Each burn is paid for in advance and covers the next 10 seconds.
      stockHolder->SubFromCurrentStockProperty(GetPowerStationCoalNeedEveryInterval());
      co_await Seconds(burnSeconds);
      continue;
    }
    isCoalLoopStoppingCurrent = true;
    thisHealthBuilding->StopCurrentFlowInMySubSequenceSiblingsParentAndDependent();
    isCoalLoopStoppingCurrent = false;
    co_await Until([this] {
      // Both tests run on every poll so that both looks stay current; a plain && would skip the
      // power test while coal is short.
      const bool hasCoal = IfSufficientCoalAvailable();
      return IfSufficientPowerAvailable() && hasCoal;
    });
  }
}

Routine PowerStationWorking::HandleOverload() {
  // The consumers of a saved town make their demand known only once all of it stands.
  co_await ReloadComplete();
  co_await Seconds(overloadCheckSeconds);
  // The flag holds the outcome of the latest power test, whoever asked for it.
  if (!isOverloaded) co_return;
  Find<HandleRankPointsAndRanks>().SubToRankPointsBank(
      GameDataMisc::Get().Of(BuildingFamily::PowerStation).overloadRankPointDelete);
}

}  // namespace gridwright
