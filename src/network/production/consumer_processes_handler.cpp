/*
 * Runs a consumer building's production through the stages Idle, Producing, Offering, Collecting
 * and back to Idle. One endless routine waits for power and the Idle stage, then starts a
 * countdown routine. A finished or skipped countdown offers a reward, while a power cut drops the
 * cycle. The stage is the shared guard: the calls that skip, stop or collect test it first, so
 * late or repeated clicks do nothing. The amount on offer is kept in the display, from which
 * BankReward reads it back.
 */
#include "network/production/consumer_processes_handler.h"

#include <algorithm>
#include <array>

#include "interface/display/reward_addition_animation.h"
#include "interface/panels/consumer_panel.h"
#include "network/consumers/consumer_building_data.h"
#include "network/consumers/consumer_station.h"
#include "network/health/health_building.h"
#include "network/power/power_station_working.h"
#include "network/production/consumer_processes.h"
#include "platform/controls/widgets/button.h"
#include "platform/scene/scene.h"
#include "state/blocks/individual_block.h"
#include "state/economy/banks.h"
#include "state/economy/price_list.h"
#include "state/economy/saturate.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/status/live_process_data_checker.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

constexpr int baseStockValue = 100;
// Marks a row whose first-level time comes from waitTime in the tuning data.
constexpr int fromTuning = 0;

struct Trade {
  BuildingFamily family;
  Resource reward;
  int firstLevelSeconds;
  // Above the first level a cycle lasts this many seconds for each level.
  int secondsPerLevel;
};

constexpr std::array trades{
    Trade{BuildingFamily::Industry, Resource::BuildingMaterial, fromTuning, 5},
    Trade{BuildingFamily::Hotel, Resource::GameMoney, fromTuning, 3},
    Trade{BuildingFamily::AmusementPark, Resource::GameMoney, 20, 7},
    Trade{BuildingFamily::Mine, Resource::Coal, 40, 10},
};

const Trade& TradeOf(BuildingType consumer) {
  const auto* found = std::ranges::find(trades, FamilyOf(consumer), &Trade::family);
  // For a family without a row, find returns the end, and at() throws instead of reading past the
  // table.
  return trades.at(found - trades.begin());
}

}  // namespace

Resource RewardOf(BuildingType consumer) { return TradeOf(consumer).reward; }

void ConsumerProcessesHandler::SetUp() {
  thisConsumerBuildingData = &Object().Get<ConsumerBuildingData>();
  consumerProcesses = &Object().Get<ConsumerProcesses>();
  consumerDisplayDataSetter = &Object().GetBelow<ConsumerDisplayDataSetter>();
  consumerDisplayDataSetter->collectRewardButton->OnClick.Subscribe(*this,
                                                                    [this] { CollectReward(); });
  consumerDisplayDataSetter->skButton->OnClick.Subscribe(*this, [this] { RunProcessFast(); });
  consumerDisplayDataSetter->ShowSkipPrice(GetSpecialKeysCost());
  Run(ConsumerProcessCoroutine());
}

void ConsumerProcessesHandler::RunProcessFast() {
  if (stage != Stage::Producing) return;
  PriceList& keys = PriceListFor(Pay::Keys);
  if (!keys.IfSufficientBalanceAvailableBeforeSubtraction(GetSpecialKeysCost())) return;
  OfferReward();
  // The stage is no longer Producing by now, so a second press costs nothing.
  keys.Charge(GetSpecialKeysCost());
}

void ConsumerProcessesHandler::StopProcessesInMid() {
  if (stage == Stage::Producing) EndCycle(Stage::Idle);
}

void ConsumerProcessesHandler::CollectReward() {
  if (stage == Stage::Offering) Run(Collect());
}

Resource ConsumerProcessesHandler::TypeOfReward() const {
  return RewardOf(thisConsumerBuildingData->typeOfThisConsumer);
}

int ConsumerProcessesHandler::CycleSeconds() const {
  const Trade& trade = TradeOf(thisConsumerBuildingData->typeOfThisConsumer);
  // A first-level mine takes 40 seconds and a third-level one 10 * 3 = 30, while a first-level
  // hotel takes its time from the tuning data.
  if (MyBuildingLevel() > 1) return trade.secondsPerLevel * MyBuildingLevel();
  if (trade.firstLevelSeconds != fromTuning) return trade.firstLevelSeconds;
  return GameDataMisc::Get().Of(trade.family).waitTime;
}

int ConsumerProcessesHandler::GetSpecialKeysCost() const {
  const BuildingFamily family = FamilyOf(thisConsumerBuildingData->typeOfThisConsumer);
  return SaturatingMultiply(GameDataMisc::Get().Of(family).processSkippingCost, MyBuildingLevel());
}

// lastPowerLevel is overwritten only when both the consumer station and its power station are
// found. It starts at 1, so a building that has yet to find them counts 100; power level 4 gives
// 400.
int ConsumerProcessesHandler::CalculateBaseStockValue() {
  if (const auto& station = thisConsumerBuildingData->consumerStation) {
    if (const auto* powerhouse = station->Object().Get<HealthBuilding>().MyParentPowerhouse()) {
      lastPowerLevel = powerhouse->PowerStatitionSliderValue();
    }
  }
  return SaturatingMultiply(baseStockValue, lastPowerLevel);
}

int ConsumerProcessesHandler::MyBuildingLevel() const {
  return LevelOf(thisConsumerBuildingData->typeOfThisConsumer);
}

Routine ConsumerProcessesHandler::ConsumerProcessCoroutine() {
  co_await ReloadComplete();
  const Block& block = BlockOf(Object())->thisBlockData;
  co_await Until([&block] { return block.isChainComplete; });
  for (;;) {
    co_await Until(
        [this] { return stage == Stage::Idle && !thisConsumerBuildingData->LacksPower(); });
    // The cycle is not awaited; the stage holds the loop back until the reward has been banked or
    // the cycle dropped.
    runProcessSlowCoroutine = Run(RunProcessesSlow());
  }
}

Routine ConsumerProcessesHandler::RunProcessesSlow() {
  stage = Stage::Producing;
  consumerProcesses->ShowWork(Work::Running);
  for (int counter = CycleSeconds(); counter > 0; --counter) {
    // Keeps the power level fresh, in case the power station is away when the cycle ends.
    CalculateBaseStockValue();
    consumerDisplayDataSetter->ShowCountdown(counter);
    co_await Seconds(1);
    // Tested after each second, the last one included, so a power cut just before the end still
    // costs the reward.
    if (thisConsumerBuildingData->LacksPower()) {
      StopProcessesInMid();
      co_return;
    }
  }
  OfferReward();
}

void ConsumerProcessesHandler::EndCycle(Stage next) {
  // The countdown routine can itself be the caller, through OfferReward or StopProcessesInMid, so
  // it must finish after either without another wait.
  runProcessSlowCoroutine.Stop();
  stage = next;
  consumerDisplayDataSetter->HideCountdown();
  consumerProcesses->ShowWork(Work::Idle);
}

void ConsumerProcessesHandler::OfferReward() {
  EndCycle(Stage::Offering);
  // Building level 2 at power level 3 offers 2 * (100 * 3) = 600.
  consumerDisplayDataSetter->HandleRewardAmountData(
      SaturatingMultiply(MyBuildingLevel(), CalculateBaseStockValue()), TypeOfReward());
  consumerDisplayDataSetter->HandleActivationCollectRewardButton(true);
}

Routine ConsumerProcessesHandler::Collect() {
  stage = Stage::Collecting;
  const Vec2 start = consumerDisplayDataSetter->CollectButtonScreenPoint();
  consumerDisplayDataSetter->HandleActivationCollectRewardButton(false);

  // Money counts only once its coin has landed; goods count at once.
  const bool banksOnArrival = TypeOfReward() == Resource::GameMoney;
  if (!banksOnArrival) BankReward();
  const Handle<SceneObject> icon =
      Find<RewardAdditionAnimation>().AnimateReward(start, TypeOfReward());
  // The icon may be missing from the start or vanish on its way, and neither may hold up the
  // reward.
  if (icon) co_await Until([icon] { return !icon || !icon->IsActive(); });
  if (banksOnArrival) BankReward();

  // The amount is hidden last because BankReward reads it from the display, for money only after
  // the wait.
  consumerDisplayDataSetter->HideRewardAmount();
  stage = Stage::Idle;
}

void ConsumerProcessesHandler::BankReward() {
  const Resource kind = TypeOfReward();
  const int amount = consumerDisplayDataSetter->RewardAmount();
  BankOf(kind).Add(amount);
  // Coal's rank points rest on a figure worked out afresh from the power level; other rewards use
  // the amount banked.
  const int earning = kind == Resource::Coal
                          ? SaturatingMultiply(MyBuildingLevel(), CalculateBaseStockValue())
                          : amount;
  Find<HandleRankPointsAndRanks>().InitiateCalculationRankPointsToAdd(kind, earning);
}

}  // namespace gridwright
