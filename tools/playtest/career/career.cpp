/*
 * Plays the town at a person's pace and books what it costs and earns. A round collects rewards,
 * tends the power stations, pays upkeep and tries the first open wish of the plan, which is also
 * tried after a collected reward. Attend lets the time for the walk and the taps pass before an
 * action, so the town may have changed since it was last checked. What cannot be afforded or
 * supplied is left without waiting, and a later call tries anew.
 */
#include "playtest/career/career.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "interface/jobs/job_runner.h"
#include "network/consumers/consumer_building_data.h"
#include "network/health/health_building.h"
#include "network/power/power_station_working.h"
#include "network/production/consumer_processes_handler.h"
#include "network/stock/stock_holder.h"
#include "scenes/network/network_settings.h"
#include "scenes/stock/stock_settings.h"
#include "state/blocks/individual_block.h"
#include "state/buildings/building_data.h"
#include "state/economy/banks.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

// A person's pace, in seconds.
constexpr double perTap = 0.7;
constexpr double perBlockPanned = 0.2;
constexpr double restBetweenRounds = 10;

constexpr double minutesBetweenSamples = 5;
constexpr int plentyOfCoal = 3000;
constexpr int upkeepJobsPerRound = 4;

double Distance(GridCoordinate from, GridCoordinate to) {
  return std::hypot(from.x - to.x, from.y - to.y);
}

// The list must not be empty, as ranges::min has no answer then. Of cells equally near, the first
// is taken.
GridCoordinate Nearest(const std::vector<GridCoordinate>& cells, GridCoordinate from) {
  return std::ranges::min(cells, {}, [&](GridCoordinate cell) { return Distance(from, cell); });
}

std::vector<GridCoordinate> CellsOf(BuildingFamily family) {
  std::vector<GridCoordinate> cells;
  for (const BuildingData* building : FindAll<BuildingData>()) {
    if (building->Family() == family) cells.push_back(building->GetBlock().Coordinates());
  }
  return cells;
}

bool IsBusy(GridCoordinate cell) { return Player::BlockAt(cell).thisBlockData.isBusy; }

const BuildingTuning& TuningAt(GridCoordinate cell) {
  return GameDataMisc::Get().Of(Player::BuildingAt(cell));
}

bool IsJobRunning() { return std::ranges::any_of(FindAll<JobRunner>(), &JobRunner::CurrentJob); }

bool IsUpkeepDue() {
  return std::ranges::any_of(FindAll<HealthBuilding>(), [](const HealthBuilding* health) {
    return health->NeededUpkeep() != Upkeep::None;
  });
}

// Jobs are charged when they end, so the prices of the running ones are spoken for.
int SpareMoney() {
  int money = GameMoneyBank::Get().balance;
  for (const JobRunner* runner : FindAll<JobRunner>()) {
    const Job* const job = runner->CurrentJob();
    // A balance of 1000 with a build of 300 running leaves 700; a running upgrade is not taken
    // off.
    if (job != nullptr && job->kind != JobKind::Upgrade) money -= job->moneyPrice;
  }
  return money;
}

// 130 in steps of 50 gives 150, and 100 stays 100.
int RoundedUp(int amount, int step) { return (amount + step - 1) / step * step; }

}  // namespace

// The stock is booked before anything is collected, and the first Record notes the starting rank.
Career::Career(Player& player) : player(player), startedAt(player.SecondsPlayed()) {
  accounts.RecordStart(CoalStockBank::Get().balance, BuildingMaterialStockBank::Get().balance);
  Record();
}

double Career::Minutes() const { return (player.SecondsPlayed() - startedAt) / 60; }

bool Career::IsTownWorking() {
  return std::ranges::all_of(FindAll<HealthBuilding>(), &HealthBuilding::IsHealthy) &&
         std::ranges::none_of(FindAll<ConsumerBuildingData>(), &ConsumerBuildingData::LacksPower);
}

// Rewards come first because they pay for the rest, and upkeep before buying, which BuyNext
// refuses while upkeep is due. The wait lets time pass even in a round with nothing to do.
void Career::MakeRound() {
  CollectRewards();
  TendPowerStations();
  KeepUp();
  BuyNext();
  player.Wait(restBetweenRounds);
  Record();
}

void Career::WalkAway(double minutes) {
  for (const double back = Minutes() + minutes; Minutes() < back; Record()) player.Wait(10);
}

void Career::CollectRewards() {
  std::vector<GridCoordinate> unseen;
  for (const ConsumerProcessesHandler* production : FindAll<ConsumerProcessesHandler>()) {
    if (production->TypeOfReward() != Resource::Coal ||
        CoalStockBank::Get().balance < plentyOfCoal) {
      unseen.push_back(BlockOf(production->Object())->Coordinates());
    }
  }
  while (!unseen.empty()) {
    // Goes on to whatever is nearest to the last cell attended, which BuyNext may have moved. The
    // cell is struck off before its reward is checked, so the loop ends even if nothing is ready.
    const GridCoordinate cell = Nearest(unseen, lookingAt);
    std::erase(unseen, cell);
    if (!Player::ProductionAt(cell).IsRewardGenerated()) continue;
    Attend(cell, 1);
    const int amount = player.Collect(cell);
    accounts.RecordReward(cell, amount, Minutes());
    BuyNext();
  }
}

void Career::TendPowerStations() {
  for (const GridCoordinate cell : CellsOf(BuildingFamily::PowerStation)) {
    // A broken chain would burn its coal for nothing.
    if (IsBusy(cell) || !Player::HealthAt(cell).GetAllGameobjectHealthData()) continue;
    // A higher power level pays more and burns no more coal.
    const int highest =
        NetworkSettings::Get().highestPowerLevel.at(LevelOf(Player::BuildingAt(cell)) - 1);
    if (Player::PowerStationAt(cell).PowerStatitionSliderValue() < highest) {
      Attend(cell, 2);
      player.SetPowerLevel(cell, highest);
      player.Picture(fmt::format("power_level_{}", highest));
      player.RequireTidyScreen();
    }
    const auto& bunker = Player::StockAt(cell);
    if (bunker.currentStock < bunker.totalCapacity / 5) {
      accounts.coalLoaded += Load(cell, bunker.totalCapacity, CoalStockBank::Get().balance);
    }
  }
}

void Career::KeepUp() {
  // Cheap chains first and each from its power station on, which brings income back soonest.
  std::vector<GridCoordinate> worn;
  for (const HealthBuilding* health : FindAll<HealthBuilding>()) {
    if (health->NeededUpkeep() == Upkeep::None) continue;
    worn.push_back(health->Data().GetBlock().Coordinates());
  }
  std::ranges::stable_sort(worn, {}, [](GridCoordinate cell) {
    const BuildingData& building = Player::HealthAt(cell).Data();
    return std::pair(building.myLevel, building.sequenceOfBuilding);
  });
  int ordered = 0;
  for (const GridCoordinate cell : worn) {
    if (IsBusy(cell)) continue;
    const int price = Job::Upkeep(Player::BlockAt(cell)).moneyPrice;
    // The first price out of reach ends the round's upkeep, also for cheaper jobs behind it. The
    // count rises only for affordable jobs, and the fifth is refused.
    if (SpareMoney() < price || ++ordered > upkeepJobsPerRound) return;
    Attend(cell, 4);
    // The need may have gone during the walk. The cell still counts against the four.
    if (Player::HealthAt(cell).NeededUpkeep() == Upkeep::None) continue;
    player.Repair(cell, Pay::Money);
    accounts.RecordUpkeep(cell, price);
  }
}

void Career::BuyNext() {
  // The first open wish within the rank is the one to save for: if it is too dear, later and
  // cheaper ones wait.
  const auto wish = std::ranges::find_if(plan, [](const Wish& next) {
    return next.rank <= HandleRankPointsAndRanks::HighestRankReached() && !next.IsFulfilled();
  });
  if (wish != plan.end() && !IsJobRunning() && !IsUpkeepDue()) Buy(*wish);
}

void Career::Buy(const Wish& wish) {
  IndividualBlock& block = Player::BlockAt(wish.cell);
  if (block.thisBlockData.isTrees) {
    if (!Affords(Job::ClearTrees(block).moneyPrice)) return;
    Attend(wish.cell, 2);
    player.ClearTrees(wish.cell);
  }
  const Job job = wish.IsUpgrade() ? Job::Upgrade(block) : Job::Build(block, wish.type);
  const GridCoordinate warehouse = Nearest(CellsOf(BuildingFamily::WareHouse), wish.cell);
  // Comes before the choice of payment, because filling the warehouse may spend money on room.
  if (!Supply(warehouse, job.material)) return;

  // Keys never come back, so they are kept for what money is far from paying.
  const bool usesKeys = (wish.IsUpgrade() || IsConsumerBuilding(wish.type)) &&
                        SpareMoney() < job.moneyPrice / 2 &&
                        SpecialTokenBank::Get().balance >= job.keysPrice;
  // At a price of 1000, spare money of 400 allows keys, while with 600 the career saves on.
  // Affords is not asked when keys pay, as a refusal would start the saving clock.
  if (!usesKeys && !Affords(job.moneyPrice)) return;
  const Pay pay = usesKeys ? Pay::Keys : Pay::Money;
  Attend(wish.cell, 6);
  if (wish.IsUpgrade()) {
    player.Upgrade(wish.cell, pay, warehouse);
  } else {
    player.Order(wish.type, wish.cell, pay, warehouse);
  }
  if (usesKeys) accounts.RecordKeys(NameOf(wish.type), job.keysPrice);
  RecordPurchase(wish.type, wish.cell, job.moneyPrice, job.material);
}

bool Career::Supply(GridCoordinate warehouse, int material) {
  if (Player::StockAt(warehouse).currentStock >= material) return true;
  if (!MakeRoom(warehouse, material)) return false;
  // Enough for a few more buildings, to save the walk.
  const int wanted = material + 2 * StockSettings::Get().material.step;
  // Needing 100 in steps of 50 asks for 200. Load may move less, so the stock is checked once
  // more.
  accounts.materialLoaded += Load(warehouse, wanted, BuildingMaterialStockBank::Get().balance);
  return Player::StockAt(warehouse).currentStock >= material;
}

bool Career::MakeRoom(GridCoordinate warehouse, int material) {
  const auto& store = Player::StockAt(warehouse);
  const StockSettings& steps = StockSettings::Get();
  // Material is loaded in whole steps, so the room is reckoned in them too. Needing 100 with 30 in
  // stock, steps of 50 and room for 80: 70 rounds up to 100, and 20 are lacking.
  const int lacking =
      RoundedUp(material - store.currentStock, steps.material.step) - store.GetCurrentCapacity();
  if (lacking <= 0) return true;

  const int needed = RoundedUp(lacking, steps.capacity.step);
  if (store.totalCapacity + needed <= TuningAt(warehouse).maximumCapacity) {
    // One purchase raises it by the panel's limit at most, and the rest waits for the next round.
    const int growth = std::min(needed, steps.capacity.limit);
    if (!Affords(growth * TuningAt(warehouse).capacityUpgradeGameMoneyMultiplier)) return false;
    Attend(warehouse, 4 + growth / steps.capacity.step);
    player.Enlarge(warehouse, growth, Pay::Money);
    // True although a capped growth may not be enough; Supply checks the stock after loading.
    return true;
  }
  const BuildingType next = UpgradedType(Player::BuildingAt(warehouse));
  const int price = GameDataMisc::Get().Of(next).costGameMoney;
  if (Affords(price)) {
    Attend(warehouse, 4);
    player.UpgradeWarehouse(warehouse, Pay::Money);
    RecordPurchase(next, warehouse, price, material);
  }
  // False even after a paid upgrade, so the wish waits for a later call, which looks at the
  // warehouse anew.
  return false;
}

bool Career::Affords(int price) {
  const bool affords = SpareMoney() >= price;
  // Marks the first refusal and keeps it through later ones, until RecordPurchase ends the saving.
  if (!affords && !savingSince) savingSince = Minutes();
  return affords;
}

void Career::RecordPurchase(BuildingType type, GridCoordinate cell, int price, int material) {
  accounts.purchases.push_back(
      {.type = type, .cell = cell, .price = price, .boughtAt = Minutes(), .material = material});
  // Refused first at minute 12 and bought at 15.5 gives 3.5 minutes; without a refusal it is 0.
  // The exchange clears the mark for the next purchase.
  const double saved = Minutes() - std::exchange(savingSince, std::nullopt).value_or(Minutes());
  accounts.minutesSaving += saved;
  accounts.longestSaving = std::max(accounts.longestSaving, saved);
}

// Brings the stock as near to `wanted` as whole steps allow, and returns what was moved.
int Career::Load(GridCoordinate cell, int wanted, int available) {
  const auto& holder = Player::StockAt(cell);
  const StockSettings& steps = StockSettings::Get();
  const int step = holder.IsPowerHouse() ? steps.coal.step : steps.material.step;
  // The tightest bound wins, and the division drops a part step: 170 wanted, room for 120 and
  // steps of 50 give 2 presses, so 100. Stock above `wanted` makes it negative, and nothing is
  // moved.
  const int presses = std::min({wanted - holder.currentStock, holder.GetCurrentCapacity(),
                                available, steps.material.limit}) /
                      step;
  if (presses <= 0) return 0;
  Attend(cell, 4 + presses);
  player.Refill(cell, presses * step);
  accounts.RecordUse(holder.IsPowerHouse() ? Resource::Coal : Resource::BuildingMaterial,
                     presses * step, Minutes());
  return presses * step;
}

void Career::Attend(GridCoordinate cell, int taps) {
  // 10 blocks and 2 taps take 10 * 0.2 + 2 * 0.7 = 3.4 seconds. The prompt is closed after the
  // wait, since a promotion may come during it.
  player.Wait(Distance(lookingAt, cell) * perBlockPanned + taps * perTap);
  player.CloseRankPrompt();
  lookingAt = cell;
  accounts.taps += taps;
}

void Career::Record() {
  const RankPointsBank& points = RankPointsBank::Get();
  accounts.mostMaterialUnused =
      std::max(accounts.mostMaterialUnused, BuildingMaterialStockBank::Get().balance);
  // emplace leaves a rank that is already there, so the minute it was first seen is kept.
  const bool isPromoted = accounts.promotions.emplace(points.currentRank, Minutes()).second;
  // Further down, the next sample moves past the present in whole intervals: from 5, at minute 17,
  // to 20, so a long wait yields one line and not three.
  if (!isPromoted && Minutes() < nextSample) return;
  if (isPromoted) {
    player.Picture(fmt::format("rank_{}", static_cast<int>(points.currentRank)));
  }
  while (nextSample <= Minutes()) nextSample += minutesBetweenSamples;
  fmt::print(
      "{} minute={:.1f} rank={} points={} money={} earned={} keys={} coal={} material={} "
      "consumers={}\n",
      isPromoted ? "ranked " : "sample ", Minutes(), NameOf(points.currentRank), points.balance,
      GameMoneyBank::Get().balance, accounts.moneyEarned, SpecialTokenBank::Get().balance,
      CoalStockBank::Get().balance, BuildingMaterialStockBank::Get().balance,
      FindAll<ConsumerBuildingData>().size());
}

}  // namespace gridwright
