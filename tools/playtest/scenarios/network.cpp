// The running network, by finger: current, rewards, overload, coal, wear, upgrades and removal.

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "network/health/health_building.h"
#include "network/power/power_station_working.h"
#include "network/production/consumer_processes_handler.h"
#include "network/stock/stock_holder.h"
#include "playtest/scenarios/scenarios.h"
#include "scenes/network/network_settings.h"
#include "scenes/stock/stock_settings.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/economy/banks.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

constexpr GridCoordinate warehouse{0, 2};
constexpr GridCoordinate homeStation{-1, 0};
constexpr GridCoordinate homePole{0, -1};
constexpr GridCoordinate industry{1, 0};
constexpr GridCoordinate hotel{3, 0};
constexpr GridCoordinate park{5, 0};
constexpr GridCoordinate westStation{-6, 0};
constexpr GridCoordinate mine{-4, 0};

const BuildingTuning& TuningOf(BuildingType type) { return GameDataMisc::Get().Of(type); }

// For whole amounts from zero up: 130 in steps of 50 gives 179 / 50 = 3 steps, so 150, while 100
// stays 100.
int RoundedUp(int amount, int step) { return (amount + step - 1) / step * step; }

// The default health times the wait between automatic decreases. It is handed to the waits for
// coal and wear, which last far longer than the others.
double LongestWear() {
  return HealthBuilding::defaultHealth *
         NetworkSettings::Get().waitTimeToDecreaseHealthAutomatically;
}

// For an upgrade, pass the type that the building is to become.
int PriceOf(BuildingType type, Pay pay) {
  return pay == Pay::Keys ? TuningOf(type).costKeys : TuningOf(type).costGameMoney;
}

bool IsLive(GridCoordinate cell) { return Player::HealthAt(cell).IsCurrentFlowing(); }

// Returns a copy in chain order, so it can still be used after the buildings are gone and can be
// compared to show that a chain kept its shape.
std::vector<GridCoordinate> CellsOfChain(GridCoordinate station) {
  std::vector<GridCoordinate> cells;
  for (const auto& member : Find<GameobjectSequenceData>().GetGameobjectSeriesUsingSequence(
           Player::HealthAt(station).Data().sequenceOfBuilding)) {
    cells.push_back(member->GetBlock().Coordinates());
  }
  return cells;
}

// One continuous story: its chapters share a town, and each relies on the buildings, coal and
// money that the earlier ones left.
class NetworkStory {
 public:
  explicit NetworkStory(Player& player) : player(player) {}

  void Play() {
    // Earning all that the story spends would take hours.
    GameMoneyBank::Get().Add(400'000'000);
    SpecialTokenBank::Get().Add(2000);

    RestoreTheFirstChain();
    OverloadItWithBranches();
    OpenAMine();
    RunOutOfCoal();
    WearEverythingOut();
    GrowTheWarehouse();
    UpgradeTheChain(Pay::Money);
    UpgradeTheChain(Pay::Keys);
    TearDown();
  }

 private:
  // Runs a deed and demands that it cost exactly this much in the chosen currency. The balance is
  // read again only when all vans are home, so a late or second charge is caught too. A price of 0
  // demands that the balance stay as it was.
  template <class Deed>
  void Spend(Pay pay, int price, Deed deed) {
    const Bank& bank = BankOf(pay == Pay::Keys ? Resource::SpecialKeys : Resource::GameMoney);
    const int before = bank.balance;
    player.CloseRankPrompt();
    deed();
    player.WaitUntilVansAreHome();
    Require(before - bank.balance == price,
            fmt::format("to be charged {}, not {}", price, before - bank.balance));
  }

  void Build(BuildingType type, GridCoordinate cell, Pay pay) {
    // Done outside Spend, so that the clearing stays out of the building's price.
    if (Player::BlockAt(cell).thisBlockData.isTrees) player.ClearTrees(cell);
    Spend(pay, PriceOf(type, pay), [&] { player.Build(type, cell, pay); });
  }

  // From the substation two blocks to its west.
  void BuildBranchTo(GridCoordinate consumer, BuildingType type, Pay pay) {
    // For the hotel at {3, 0} this puts a line at {2, -1} and a substation at {3, -1}, reached
    // from {1, -1} above the industry. The park's branch starts from the hotel's substation in
    // turn, so the hotel must come first.
    Build(BuildingType::PowerLineL1, consumer + GridCoordinate{-1, -1}, pay);
    Build(BuildingType::SubStationL1, consumer + GridCoordinate{0, -1}, pay);
    Build(type, consumer, pay);
    // Shares the cell with the consumer just built and joins it to the substation.
    Build(BuildingType::ConsumerL1, consumer, pay);
  }

  void Repair(GridCoordinate cell, Pay pay) {
    // A repair costs half the building's price, rounded down: 25 gives 12.
    Spend(pay, PriceOf(Player::BuildingAt(cell), pay) / 2, [&] { player.Repair(cell, pay); });
    Require(Player::HealthAt(cell).GetHealth() > 900, BlockName(cell) + " to be as good as new");
  }

  void RepairChain(GridCoordinate station) {
    for (const GridCoordinate cell : CellsOfChain(station)) {
      // The column picks the currency, so one chain tries both. In C++ -1 % 2 is -1, which is not
      // 0, so odd columns west of zero pay with keys as well.
      if (!Player::HealthAt(cell).IsHealthy())
        Repair(cell, cell.x % 2 == 0 ? Pay::Money : Pay::Keys);
    }
  }

  // The power level must be the one that the consumer's station is set to, since the reward grows
  // with it: level 3 gives 300 times the multiplier.
  void Collect(GridCoordinate consumer, int powerLevel) {
    const Resource kind = Player::ProductionAt(consumer).TypeOfReward();
    const int before = BankOf(kind).balance;
    player.Collect(consumer);
    Require(BankOf(kind).balance - before ==
                100 * powerLevel * NetworkSettings::Get().rewardMultipliers.Of(kind),
            "the full reward of " + BlockName(consumer));
  }

  // Coal must already be in the bank, whereas missing material is earned from the industry first.
  // The balance is read after that, so those takings do not hide what the refill takes out.
  void Restock(GridCoordinate cell, int amount) {
    const bool isCoal = Player::StockAt(cell).IsPowerHouse();
    const Bank& bank = BankOf(isCoal ? Resource::Coal : Resource::BuildingMaterial);
    while (!isCoal && bank.balance < amount) player.Collect(industry);
    const int before = bank.balance;
    // With a price of 0 this shows that no keys were spent and that the bank covered it all.
    Spend(Pay::Keys, 0, [&] { player.Refill(cell, amount, Pay::Keys); });
    Require(before - bank.balance == amount, "the stock to come out of the bank");
  }

  void Show(GridCoordinate cell, std::string_view picture) {
    player.CloseRankPrompt();
    player.LookAt(cell);
    player.Picture(picture);
    player.RequireTidyScreen();
  }

  void RestoreTheFirstChain() {
    player.Wait(7);
    Show(homePole, "broken");
    RepairChain(homeStation);
    Require(IsLive(industry), "current at the industry");
    player.Wait(6);
    Show(homePole, "working");
    Collect(industry, 1);

    const int price = GameDataMisc::Get().Of(BuildingFamily::Industry).processSkippingCost;
    // Skipping finishes the industry's process, which lets the second reward be collected without
    // a wait.
    Spend(Pay::Keys, price, [&] { player.Skip(industry); });
    Show(industry, "reward");
    Collect(industry, 1);
  }

  void OverloadItWithBranches() {
    // The branch needs material and the station coal; without the coal, current could stop for
    // another reason than overload.
    Restock(warehouse, 150);
    Restock(homeStation, 100);
    BuildBranchTo(hotel, BuildingType::ConsumerHotelL1, Pay::Money);
    // The new hotel asks too much of the station, and the industry loses its current although its
    // own branch is unchanged.
    player.WaitUntil([] { return !IsLive(industry); }, "the overload to stop the current");
    Require(Player::PowerStationAt(homeStation).IsOverloaded(), "an overloaded power station");
    Show(homePole, "overloaded");

    // Enough for the third consumer too, so the park can be added without touching the slider
    // again.
    player.SetPowerLevel(homeStation, 3);
    Require(IsLive(industry) && IsLive(hotel), "the slider to cure the overload");
    player.Picture("power_slider");
    player.RequireTidyScreen();
    BuildBranchTo(park, BuildingType::ConsumerAmusementParkL1, Pay::Keys);
    Show(hotel, "three_consumers");
    Collect(hotel, 3);
    Collect(park, 3);
  }

  void OpenAMine() {
    Build(BuildingType::PowerStationL1, westStation, Pay::Keys);
    Build(BuildingType::SubStationL1, westStation + GridCoordinate{0, -1}, Pay::Keys);
    BuildBranchTo(mine, BuildingType::ConsumerMineL1, Pay::Keys);
    // The chain is already joined up here, so coal is the one thing that the restocking adds.
    Require(!IsLive(mine), "no current from a power station without coal");
    Restock(westStation, 50);
    Collect(mine, 1);
  }

  void RunOutOfCoal() {
    player.WaitUntil([] { return !IsLive(industry); }, "the coal to run out", LongestWear());
    // Current can also stop through wear, so the cause is checked as well.
    Require(!Player::PowerStationAt(homeStation).IfSufficientCoalAvailable(), "no coal left");
    Show(homePole, "out_of_coal");
    Restock(homeStation, 400);
    player.Wait(15);
    Require(IsLive(industry) && IsLive(park), "new coal to bring the current back");
  }

  void WearEverythingOut() {
    // Held through the repair below, so both waits watch the same pole: first worn enough for
    // maintenance, then broken.
    const HealthBuilding& pole = Player::HealthAt(homePole);
    player.WaitUntil([&] { return pole.NeededUpkeep() == Upkeep::Maintenance; },
                     "the pole to need maintenance", LongestWear());
    Show(homePole, "to_maintain");
    Repair(homePole, Pay::Money);

    player.WaitUntil([&] { return !pole.IsHealthy(); }, "the pole to break", LongestWear());
    Require(!IsLive(industry), "no current through a broken pole");
    // Coal is burnt during these long waits, so the station is filled again before the repairs are
    // judged by the current.
    Restock(homeStation, 400);
    RepairChain(homeStation);
    Require(IsLive(industry) && IsLive(hotel) && IsLive(park), "current after the last repair");
  }

  void GrowTheWarehouse() {
    player.OpenPanel(warehouse);
    player.Picture("warehouse_panel");
    player.RequireTidyScreen();

    constexpr int room = 100;
    Spend(Pay::Money, room * TuningOf(BuildingType::WareHouseL1).capacityUpgradeGameMoneyMultiplier,
          [&] { player.Enlarge(warehouse, room, Pay::Money); });
    // Read after the enlargement, so the comparison covers the upgrade alone.
    const int stock = Player::StockAt(warehouse).currentStock;
    Spend(Pay::Money, PriceOf(BuildingType::WareHouseL2, Pay::Money),
          [&] { player.UpgradeWarehouse(warehouse, Pay::Money); });
    Require(Player::StockAt(warehouse).currentStock == stock, "the stock to outlast the upgrade");
  }

  // Raises the warehouse's capacity with money, as far as one purchase goes at a time.
  void MakeRoom(int material) {
    const auto& store = Player::StockAt(warehouse);
    while (store.totalCapacity < material) {
      // With a step of 50 and a limit of 200, a lack of 330 is met by 200 and then by 130 rounded
      // up to 150. The store is read anew each time round.
      const AmountSteps& steps = StockSettings::Get().capacity;
      const int growth =
          std::min(RoundedUp(material - store.totalCapacity, steps.step), steps.limit);
      const int multiplier =
          TuningOf(Player::BuildingAt(warehouse)).capacityUpgradeGameMoneyMultiplier;
      Spend(Pay::Money, growth * multiplier,
            [&] { player.Enlarge(warehouse, growth, Pay::Money); });
    }
  }

  // Upgrades the whole home chain by one level with a single payment. Room, then material, must be
  // in the warehouse before the order, and the stock is noted only after loading, so the
  // difference is what the upgrade used.
  void UpgradeTheChain(Pay pay) {
    const std::vector<GridCoordinate> cells = CellsOfChain(homeStation);
    const BuildingType next = UpgradedType(Player::BuildingAt(homeStation));
    int price = 0;
    int material = 0;
    for (const GridCoordinate cell : cells) {
      // The price belongs to the next type, but the material is listed under the present one.
      price += PriceOf(UpgradedType(Player::BuildingAt(cell)), pay);
      material += TuningOf(Player::BuildingAt(cell)).buildingStockReq;
    }
    MakeRoom(material);
    // The material that a second upgrade takes is half an hour of an industry's: it is given.
    const int missing = material - Player::StockAt(warehouse).currentStock;
    // Missing is negative when the warehouse already holds enough, and nothing may be taken from
    // the bank then.
    BuildingMaterialStockBank::Get().Add(std::max(0, missing));
    // Loads go in whole steps up to a limit, so several may be needed. Only the exact shortfall
    // was given, so a load rounded up may send Restock to the industry for the rest.
    while (Player::StockAt(warehouse).currentStock < material) {
      const int lacking = material - Player::StockAt(warehouse).currentStock;
      const AmountSteps& steps = StockSettings::Get().material;
      Restock(warehouse, std::min(RoundedUp(lacking, steps.step), steps.limit));
    }
    const int stock = Player::StockAt(warehouse).currentStock;
    Spend(pay, price, [&] { player.Upgrade(homeStation, pay); });

    player.Wait(2);
    // Equal lists mean that no member was lost, added or moved to another place in the chain.
    Require(Player::BuildingAt(homeStation) == next && CellsOfChain(homeStation) == cells,
            "the same chain, one level higher");
    Require(stock - Player::StockAt(warehouse).currentStock == material, "the material to be used");
    Require(std::ranges::all_of(std::array{industry, hotel, park}, IsLive), "current afterwards");
    Show(homePole, fmt::format("level_{}", LevelOf(next)));
  }

  void TearDown() {
    // The line at {4, -1} is all that joins the park's substation to the hotel's, so removing it
    // cuts off that branch alone.
    player.Remove(park + GridCoordinate{-1, -1});
    player.Wait(15);
    Require(Player::BuildingAt(park) == BuildingType::ConsumerAmusementParkL1, "the park to stay");
    Require(IsLive(industry) && IsLive(hotel), "the other branches to keep their current");
    Show(hotel, "branch_removed");

    // Taken after the branch has gone but before the station goes, since the chain can no longer
    // be looked up from a removed station.
    const std::vector<GridCoordinate> cells = CellsOfChain(homeStation);
    Spend(Pay::Money, 0, [&] { player.Remove(homeStation); });
    for (const GridCoordinate cell : cells) {
      // Asks only for the network building to be gone; a consumer may still stand on the cell.
      Require(Player::BlockAt(cell).NetworkBuilding() == nullptr, BlockName(cell) + " to be clear");
    }
    Show(homePole, "chain_removed");
  }

  Player& player;
};

}  // namespace

void PlayNetwork(Player& player, double /*seconds*/) { NetworkStory(player).Play(); }

}  // namespace gridwright
