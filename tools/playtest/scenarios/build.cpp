/*
 * Plays the building of a town from a second warehouse to two consumers with current, and checks
 * what each piece of the line costs. The second warehouse comes first, because two jobs are then
 * run at once, one from each. The network follows piece by piece in the order of a table, with
 * bank and stock compared before and after each. Coal and a power level at the end bring the
 * current, and pictures are taken along the way.
 */
#include "interface/jobs/job_runner.h"
#include "network/health/health_building.h"
#include "network/stock/stock_holder.h"
#include "playtest/scenarios/scenarios.h"
#include "state/blocks/individual_block.h"
#include "state/economy/banks.h"
#include "state/economy/price_list.h"

namespace gridwright {
namespace {

using enum BuildingType;

constexpr GridCoordinate oldWarehouse{0, 2};
constexpr GridCoordinate newWarehouse{3, 2};
constexpr GridCoordinate powerStation{5, 0};
constexpr GridCoordinate hotel{8, 2};
constexpr GridCoordinate mine{3, 0};
// The amount of every refill here, be it material for a warehouse or coal for the power station.
constexpr int delivery = 50;

struct Step {
  BuildingType type;
  GridCoordinate cell;
  Pay pay;
};

// East along the strip and round its corner to the hotel, then a branch west to the mine.
constexpr Step line[] = {
    {SubStationL1, {5, -1}, Pay::Money}, {PowerLineL1, {6, -1}, Pay::Keys},
    {PowerLineL1, {7, -1}, Pay::Money},  {PowerLineL1, {8, -1}, Pay::Keys},
    {PowerLineL1, {9, -1}, Pay::Money},  {PowerLineL1, {9, 0}, Pay::Keys},
    {PowerLineL1, {9, 1}, Pay::Money},   {SubStationL1, {9, 2}, Pay::Keys},
    {ConsumerL1, hotel, Pay::Money},     {ConsumerMineL1, mine, Pay::Keys},
    {PowerLineL1, {4, -1}, Pay::Money},  {SubStationL1, {3, -1}, Pay::Money},
    {ConsumerL1, mine, Pay::Keys},
};

// Summed over both warehouses, so the bill does not depend on which of them supplies a job. Both
// must stand already.
int MaterialLeft() {
  return Player::StockAt(oldWarehouse).currentStock + Player::StockAt(newWarehouse).currentStock;
}

void BuildWarehouse(Player& player) {
  player.TapFreeBlock(newWarehouse);
  player.Picture("trees");
  player.ClearTrees(newWarehouse);
  player.Offer(WareHouseL1, newWarehouse);
  player.Picture("payment");
  player.PressPay(newWarehouse, Pay::Money);
  player.Wait(3);
  player.Picture("countdown");
  // The new warehouse has to be finished before it can be refilled.
  player.WaitUntilVansAreHome();
  player.Refill(oldWarehouse, delivery);
  player.Refill(newWarehouse, delivery);
}

void BuildTwoAtOnce(Player& player) {
  // This job occupies the old warehouse, so the next one is given to the new one through the
  // picker.
  player.Order(ConsumerHotelL1, hotel, Pay::Money, oldWarehouse);
  player.Offer(PowerStationL1, powerStation);
  player.PressPay(powerStation, Pay::Money);
  player.WaitForPicker();
  player.Wait(2);
  player.Picture("picker");
  player.PickWarehouse(newWarehouse);
  Require(FindAll<JobRunner>().size() == 2, "two jobs to run at once");
  player.LookAt(newWarehouse + GridCoordinate{0, 1});
  player.Wait(2);
  player.Picture("van");
  // A reference, so the wait below sees the block's timer change.
  const Block& site = Player::BlockAt(powerStation).thisBlockData;
  player.WaitUntil([&] { return site.isTimerActive; }, "the van to arrive");
  player.LookAt(powerStation);
  player.Picture("site");
  player.WaitUntilVansAreHome();
  Require(Player::BuildingAt(hotel) == ConsumerHotelL1, "the hotel to stand");
  Require(Player::BuildingAt(powerStation) == PowerStationL1, "the power station to stand");
}

// Both expected remainders are worked out before the building starts. From 100 with a price of 30,
// exactly 70 must be left; 40 would mean that it was paid twice.
void BuildAndCheckTheBill(Player& player, const Step& step) {
  const Bank& bank = BankOf(step.pay == Pay::Keys ? Resource::SpecialKeys : Resource::GameMoney);
  const int price = PriceListFor(step.pay).GetCostForBuildingInstantiation(step.type);
  const int balanceAfter = bank.balance - price;
  const int materialAfter = MaterialLeft() - GetStockRequired(step.type);
  player.Build(step.type, step.cell, step.pay);
  Require(bank.balance == balanceAfter, "the price of " + NameOf(step.type) + " to be paid once");
  Require(MaterialLeft() == materialAfter, "its material to be taken once");
}

}  // namespace

void PlayBuild(Player& player, double /*seconds*/) {
  BuildWarehouse(player);
  BuildTwoAtOnce(player);
  // The table's order matters: each piece hangs from one that stands by then, beginning beside the
  // power station at {5, 0} with {5, -1}. The mine goes up before the ConsumerL1 on its cell.
  for (const Step& step : line) BuildAndCheckTheBill(player, step);
  for (const GridCoordinate consumer : {hotel, mine}) {
    Require(Player::BlockAt(consumer).thisBlockData.isChainComplete, "the chain to be complete");
  }

  // A complete chain carries nothing until its station has coal, so the refill comes before the
  // wait for current.
  player.SetPowerLevel(powerStation, 2);
  player.Refill(powerStation, delivery);
  player.WaitUntil([] { return Player::HealthAt(hotel).IsCurrentFlowing(); }, "the current");
  // Until the station's panel has slid away.
  player.Wait(12);
  player.Picture("branch");
  player.LookAt({8, 0});
  player.Picture("corner");
  player.OpenActions({9, -1});
  player.Picture("action_menu");
  player.Press("Close");
}

}  // namespace gridwright
