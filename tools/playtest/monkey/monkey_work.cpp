// The moves that the monkey makes on purpose.
#include <algorithm>

#include "construction/placement/placement_rules.h"
#include "construction/upgrade/building_upgrade.h"
#include "flow/tutorial/guide.h"
#include "interface/canvases/duo_canvas.h"
#include "network/health/health_building.h"
#include "network/picker/warehouse_picker.h"
#include "network/production/consumer_processes_handler.h"
#include "network/stock/stock_holder.h"
#include "platform/controls/widgets/button.h"
#include "platform/scene/scene.h"
#include "playtest/guided_player.h"
#include "playtest/monkey/building_plans.h"
#include "playtest/monkey/monkey.h"
#include "state/blocks/individual_block.h"
#include "state/buildings/building_data.h"
#include "state/economy/banks.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

using enum BuildingFamily;
using StockHolder = IndividualWareHousePowerstationStatus;

// Refills are ordered in multiples of this and Enlarge gets twice as much, in keeping with the
// whole steps that Player asks for: 50 of stock, 100 of capacity.
constexpr int stockStep = 50;

// The cells of the buildings that have such a part, pass the test and take taps.
template <class Part, class Test>
std::vector<GridCoordinate> CellsOf(Test test) {
  std::vector<GridCoordinate> cells;
  for (const Part* part : FindAll<Part>()) {
    const Block& record = BlockOf(part->Object())->thisBlockData;
    // A busy block is dropped before the test runs. The result may be empty, in which case AnyOf
    // throws PlayError and the move ends there.
    if (!record.isBusy && test(*part)) cells.push_back(record.coordinates);
  }
  return cells;
}

// Only its own record says which of the two it hangs from.
bool HasPoleBetweenTwoOfItsChain(int chain) {
  for (const BuildingData* member : FindAll<BuildingData>()) {
    if (member->sequenceOfBuilding != chain || member->Family() != PowerLine) continue;
    // Counts the neighbours of the same chain that could feed this pole. Blocks without a network
    // building and buildings of other chains do not count, so a pole where two chains merely touch
    // is not taken for one between two of its own.
    const auto feeders = std::ranges::count_if(
        member->GetBlock().EdgeNeighbours(), [chain](const IndividualBlock* neighbour) {
          const BuildingData* const other = neighbour->NetworkBuilding();
          return other != nullptr && other->sequenceOfBuilding == chain &&
                 CanFeed(other->Family(), PowerLine);
        });
    if (feeders >= 2) return true;
  }
  return false;
}

// One warehouse has to hold all the material: for a job of 100, stocks of 50 and 120 pass, but two
// of 60 do not. Power houses never count. A job without a van passes before any warehouse is
// searched.
void RequireAVanFor(const Job& job) {
  const auto canSupply = [&](const StockHolder& holder) {
    return !holder.IsPowerHouse() && !holder.IfIsWarehouseBusy() &&
           holder.currentStock >= job.material;
  };
  Require(!job.NeedsVan() || !CellsOf<StockHolder>(canSupply).empty(), "a van at home");
}

}  // namespace

void Monkey::Build() {
  const BuildingPlan plan = WeightedOf(BuildingPlans(dice));
  const Job job = Job::Build(Player::BlockAt(plan.cell), plan.type);
  // Checked before the first tap, so that an order that nobody could supply ends without opening
  // the menu.
  RequireAVanFor(job);
  player.Offer(plan.type, plan.cell);
  PayAndSend(plan.cell, job, AnyPay());
}

void Monkey::Repair() {
  const GridCoordinate cell = AnyOf(CellsOf<HealthBuilding>(
      [](const HealthBuilding& health) { return health.OfferedUpkeep() != Upkeep::None; }));
  player.Repair(cell, AnyPay());
}

void Monkey::Upgrade() {
  const std::vector<GridCoordinate> cells =
      CellsOf<HealthBuilding>([](const HealthBuilding& health) {
        const BuildingData& building = health.Data();
        return building.Family() == PowerStation && building.myLevel < HighestLevel(PowerStation) &&
               building.GetBlock().thisBlockData.isChainComplete &&
               health.GetAllGameobjectHealthData();
      });
  // Such a chain, paid with money, keeps a countdown and a pole's predecessor apart over a quit.
  std::vector<GridCoordinate> tangled = cells;
  // Narrows the copy only. The full list stays as it was for the draws that do not go for a
  // tangled chain.
  std::erase_if(tangled, [](GridCoordinate cell) {
    return !HasPoleBetweenTwoOfItsChain(Player::HealthAt(cell).Data().sequenceOfBuilding);
  });
  // The emptiness test comes first, so AnyOf is never handed an empty tangled list. The other
  // quarter of the draws still takes from all cells: with four stations, one of them tangled, that
  // one comes up in about 81 of 100 even draws (0.75 + 0.25 / 4).
  const bool isTangled = !tangled.empty() && dice.Chance(0.75F);
  const GridCoordinate cell = AnyOf(isTangled ? tangled : cells);
  const Job job = Job::Upgrade(Player::BlockAt(cell));
  RequireAVanFor(job);
  player.OpenActions(cell);
  player.Press(*Find<DuoCanvas>().upgradeButton);
  player.Wait(0.3);
  if (isTangled) ++tally["orders to upgrade a chain with a pole between two of its buildings"];
  PayAndSend(cell, job, isTangled ? Pay::Money : AnyPay());
}

// Between any two steps the monkey may hesitate, fiddle, or leave it at that.
void Monkey::PayAndSend(GridCoordinate cell, const Job& job, Pay pay) {
  // Each call draws afresh, and giving up is drawn last, so even an abandoned order may have been
  // fiddled with. A job with a van passes here twice and so gets through about 92 times in 100
  // (0.96 * 0.96).
  const auto goesOn = [this] {
    if (dice.Chance(0.1F)) Dawdle();
    if (dice.Chance(0.04F)) PressAnything();
    if (dice.Chance(0.04F)) TapAnywhere();
    const bool givesUp = dice.Chance(0.04F);
    if (givesUp) ++tally["orders abandoned"];
    return !givesUp;
  };
  if (!goesOn()) return;
  player.PressPay(cell, pay);
  // Without a van no supplier is chosen, so waiting for the picker would be in vain.
  if (!job.NeedsVan()) return;
  std::vector<Handle<WarehouseStackPrefab>> entries = player.WaitForPicker().Entries();
  std::erase_if(entries, [](const auto& entry) { return !entry->isStocked; });
  // Brings the shortest routes to the front and keeps the picker's order among equals. Routes of
  // 7, 3, 5 and 3 leave the two of length 3 once the list is cut to two. If nothing is stocked,
  // AnyOf below throws.
  std::ranges::stable_sort(entries, {}, [](const auto& entry) { return entry->route.size(); });
  if (entries.size() > 2) entries.resize(2);
  // Read before the monkey hesitates again, because that may play frames and press things. After
  // it only the cell is needed, not the picker's entry.
  const GridCoordinate supplier = *CoordinateFromName(AnyOf(entries)->Object().Name());
  if (goesOn()) player.PickWarehouse(supplier);
}

void Monkey::Remove() {
  // Mostly from the end of a line, or the town would never grow.
  const bool takesAnything = dice.Chance(0.35F);
  // The chance is drawn once, outside the test, so one rule holds for all buildings of this move.
  // By the stricter rule a building needs a predecessor and nothing attached to it.
  player.Remove(AnyOf(CellsOf<BuildingData>([&](const BuildingData& building) {
    return takesAnything || (building.Predecessor() && building.buildingAttachedToMe.empty());
  })));
}

void Monkey::Collect() {
  // Either a running cycle is cut short or a finished one is cashed in. Player::Collect waits for
  // the reward itself, so nothing has to wait after Skip. The tally grows only if Collect returns
  // without throwing.
  const bool skips = dice.Chance(0.3F);
  const GridCoordinate cell =
      AnyOf(CellsOf<ConsumerProcessesHandler>([&](const ConsumerProcessesHandler& production) {
        return skips ? production.IsCycleRunning() : production.IsRewardGenerated();
      }));
  if (skips) player.Skip(cell);
  player.Collect(cell);
  ++tally["rewards"];
}

void Monkey::TendStock() {
  if (dice.Chance(0.12F)) {
    const GridCoordinate cell =
        AnyOf(CellsOf<StockHolder>([](const StockHolder& one) { return !one.IsPowerHouse(); }));
    if (dice.Chance(0.5F)) return player.UpgradeWarehouse(cell, AnyPay());
    return player.Enlarge(cell, 2 * stockStep, AnyPay());
  }
  // Only holders that run low are refilled: a power house below 10, a warehouse below half of its
  // total capacity.
  const GridCoordinate cell = AnyOf(CellsOf<StockHolder>([](const StockHolder& holder) {
    return holder.currentStock < (holder.IsPowerHouse() ? 10 : holder.totalCapacity / 2);
  }));
  const StockHolder& holder = Player::StockAt(cell);
  // Whole steps only, at most eight: a capacity of 230 gives 4 steps and an amount of 200, while
  // 900 is held to 8 steps and 400.
  const int steps =
      holder.IsPowerHouse() ? 1 : std::min(holder.GetCurrentCapacity() / stockStep, 8);
  player.Refill(cell, steps * stockStep, AnyPay());
  ++tally["refills"];
}

// Whole leaves out its upper bound, as the indexing in AnyOf relies on, so the level is 1, 2 or 3.
void Monkey::SetPower() {
  player.SetPowerLevel(
      AnyOf(CellsOf<StockHolder>([](const StockHolder& one) { return one.IsPowerHouse(); })),
      dice.Whole(1, 4));
}

void Monkey::HeedTheGuide() {
  const Advice& advice = Find<Guide>().CurrentAdvice();
  Require(advice.control || advice.cell, "the guide to ask for something");
  // The end is set in played time and the way to pay is drawn once, so both hold for the whole
  // stretch.
  const double end = player.SecondsPlayed() + dice.Real(1, 30);
  FollowTheGuideUntil(player, {.pay = AnyPay()}, [&] { return player.SecondsPlayed() >= end; });
}

void Monkey::Windfall() {
  const GameDataMisc& tuning = GameDataMisc::Get();
  const BuildingTuning& dear = tuning.Of(BuildingType::PowerStationL3);
  const std::pair<Resource, int> purses[] = {{Resource::GameMoney, 2 * dear.costGameMoney},
                                             {Resource::SpecialKeys, 4 * dear.costKeys},
                                             {Resource::Coal, 10 * stockStep},
                                             {Resource::BuildingMaterial, 40 * stockStep}};
  for (const auto& [resource, plenty] : purses) {
    // Tops up only a bank that has run below a third. Coal has a plenty of 500, so a balance under
    // 166 gains 1 to 499 and a larger one is left alone.
    if (BankOf(resource).balance < plenty / 3) BankOf(resource).Add(dice.Whole(1, plenty));
  }
  if (dice.Chance(0.05F)) {
    Find<HandleRankPointsAndRanks>().AddToRankPointsBank(
        dice.Whole(1, 2 * tuning.rankPointsReq[1]));
  }
}

void Monkey::Storm() {
  const auto isExposed = [](const HealthBuilding& health) {
    const BuildingFamily family = health.Data().Family();
    return family != WareHouse && family != ConsumerStation && health.IsHealthy();
  };
  HealthBuilding& health = Player::HealthAt(AnyOf(CellsOf<HealthBuilding>(isExposed)));
  // Half of the storms leave 1 to 19, the rest 250 to 509.
  const int left = dice.Chance(0.5F) ? dice.Whole(1, 20) : dice.Whole(250, 510);
  // The lower value wins, so a storm never heals: at a health of 300 a draw of 400 changes
  // nothing.
  health.SetHealth(std::min(health.GetHealth(), left));
}

}  // namespace gridwright
