/*
 * Upgrades whole chains through BuildingUpgrade, which rebuilds the members one after another, and
 * checks that levels, links, money, material and health come out right. The fixture's tests start
 * the upgrade directly with a sum already agreed; the corner test goes through the payment canvas
 * and the vans. Many of them relaunch in the middle, since an upgrade that was paid for has to be
 * whole afterwards. DescribeLinks is taken before the upgrade and compared after it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "construction/upgrade/building_upgrade.h"
#include "interface/canvases/block_canvases.h"
#include "interface/jobs/job.h"
#include "network/stock/stock_holder.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/economy/banks.h"
#include "state/economy/price_list.h"
#include "state/status/live_process_data_checker.h"
#include "support/town.h"

namespace gridwright {
namespace {

using enum BuildingType;

// The number that the forked chain gets, after the starter town's warehouse (0) and chain (1).
constexpr int chain = 2;
constexpr int stock = 100;
constexpr int material = 60;

// Gives each test the forked chain of eight buildings, both stocks filled, and a balance that
// covers the upgrade exactly, so that success leaves 0 and a single unit more is refused.
class Upgrade : public testing::Test {
 protected:
  Upgrade() {
    PlaceForkedChain();
    player.Wait(1);
    player.SetPowerLevel({5, 0}, 2);
    Player::StockAt({0, 2}).AddToCurrentStockProperty(stock);
    Player::StockAt({5, 0}).AddToCurrentStockProperty(stock);
    // Summed before any upgrade, because the price depends on the type that a member has now, and
    // the type changes with its level.
    for (const auto& member : Members()) {
      price +=
          PriceListFor(Pay::Money).GetCostForBuildingInstantiationUpgrade(member->typeOfBuilding);
    }
    GameMoneyBank::Get().balance = price;
    links = DescribeLinks();
  }

  static const Chain& Members() {
    return Find<GameobjectSequenceData>().GetGameobjectSeriesUsingSequence(chain);
  }
  // One digit for each member in chain order, so "22211111" means that the first three of eight
  // are rebuilt.
  static std::string Levels() {
    std::string levels;
    for (const auto& member : Members()) levels += std::to_string(member->myLevel);
    return levels;
  }
  // The material comes from the warehouse at 0,2. `paid` is the sum agreed with the player, which
  // the upgrade compares with the balance and with the chain's present price.
  static Refusal Start(int paid, int needed = material) {
    return Find<BuildingUpgrade>().CallEnumeratorForUpgradingAllGameObjectsOfSequence(
        {chain, Pay::Money, paid, &Player::StockAt({0, 2}), needed});
  }

  // Built before the constructor's body runs, which already needs the town to place the chain in.
  Player player{StarterTown()};
  int price = 0;
  std::map<std::string, std::string> links;
};

TEST_F(Upgrade, SavesTheFullHealthOfABuildingThatWoreWhileItWaited) {
  ASSERT_EQ(Start(price), Refusal::None);
  // The substation at 7,-1 wore while the members before it were rebuilt. The relaunch reads back
  // what was saved at its turn, which must be full health, less 1 at most.
  player.WaitUntil([] { return DataAt({7, -1}).myLevel == 2; }, "the last substation's turn");
  player.Relaunch();
  EXPECT_GE(Player::HealthAt({7, -1}).GetHealth(), HealthBuilding::defaultHealth - 1);
}

TEST_F(Upgrade, RebuildsOneBuildingASecondAndKeepsEveryLink) {
  ASSERT_EQ(Start(price), Refusal::None);
  player.Wait(2.5);
  // One building a second, the first at once: after 2.5 seconds three are done.
  EXPECT_EQ(Levels(), "22211111");
  EXPECT_EQ(TryToPlace({PowerLineL1, {8, -1}}).refusal, Refusal::ChainUpgrading);
  EXPECT_EQ(Start(0), Refusal::ChainUpgrading);
  // Other chains can still be built on. The new station joins the expected links, so that the
  // comparison below covers the whole town.
  Place({{PowerStationL1, {4, 2}}});
  links["PowerStation_4,2"] = DescribeLinks().at("PowerStation_4,2");

  // 2.5 + 5.4 = 7.9 seconds is just short of the eight that eight members need, and 0.2 more is
  // just past them.
  player.Wait(5.4);
  EXPECT_TRUE(RecordAt({5, 0}).isBusy);
  player.Wait(0.2);
  EXPECT_FALSE(RecordAt({5, 0}).isBusy);
  // The two that stay at level 1 are the consumer stations, which serve every level.
  EXPECT_EQ(Levels(), "22222211");
  EXPECT_EQ(DescribeLinks(), links);
  EXPECT_EQ(GameMoneyBank::Get().balance, 0);
  EXPECT_EQ(Player::StockAt({0, 2}).currentStock, stock - material);
  EXPECT_GT(Player::StockAt({5, 0}).currentStock, 0);
  EXPECT_TRUE(TryToPlace({PowerLineL2, {8, -1}}));
  player.Wait(1);
  for (const GridCoordinate station : {GridCoordinate{3, 0}, {7, 0}}) {
    EXPECT_TRUE(Player::HealthAt(station).IsCurrentFlowing()) << BlockName(station);
  }
}

TEST_F(Upgrade, IsWholeAfterAQuitHalfWay) {
  Player::HealthAt({7, -1}).SetHealth(300);
  Start(price);
  // After a single frame most of the chain is still to be rebuilt, but money and material are
  // already spent. The relaunch must finish the rest, including the health of the worn substation.
  player.NextFrame();
  player.Relaunch();
  EXPECT_EQ(Levels(), "22222211");
  EXPECT_EQ(DescribeLinks(), links);
  EXPECT_EQ(GameMoneyBank::Get().balance, 0);
  EXPECT_EQ(Player::StockAt({0, 2}).currentStock, stock - material);
  EXPECT_GT(Player::HealthAt({7, -1}).GetHealth(), 990);
  EXPECT_FALSE(RecordAt({5, 0}).isBusy);
}

TEST_F(Upgrade, ThatIsRefusedOnlyEndsItsReservation) {
  // The balance is exactly `price` and the stock exactly 100, so one more of either is too much. A
  // sum one below the price no longer matches what the chain costs, which reads as a changed
  // chain.
  const std::tuple<int, int, Refusal> cases[] = {{price + 1, material, Refusal::NotEnoughMoney},
                                                 {price, stock + 1, Refusal::NotEnoughMaterial},
                                                 {price - 1, material, Refusal::ChainChanged}};
  for (const auto& [paid, needed, refusal] : cases) {
    // Reserves the chain as a waiting order does. The refused start has to release it, or
    // CheckUpgrade would not answer None.
    BuildingUpgrade::ToggleIsBUsysStatus(chain, true);
    EXPECT_EQ(Start(paid, needed), refusal);
    EXPECT_EQ(BuildingUpgrade::CheckUpgrade(chain), Refusal::None);
  }
  // Here a single member is busy with something else, and the refusal must not clear a mark that
  // is not the order's own.
  RecordAt({4, -1}).isBusy = true;
  EXPECT_EQ(Start(price), Refusal::Busy);
  EXPECT_TRUE(RecordAt({4, -1}).isBusy);

  EXPECT_EQ(Levels(), "11111111");
  EXPECT_EQ(GameMoneyBank::Get().balance, price);
  EXPECT_EQ(Player::StockAt({0, 2}).currentStock, stock);
}

TEST_F(Upgrade, OfAWarehouseIsDoneAtOnceAndKeepsItsStock) {
  const int capacity = Player::StockAt({0, 2}).totalCapacity;
  const int keys = SpecialTokenBank::Get().balance;
  // Sequence 0 is the warehouse itself. No stock and no material are named, so those fields keep
  // their defaults and only the 7 keys are taken.
  ASSERT_EQ(
      Find<BuildingUpgrade>().CallEnumeratorForUpgradingAllGameObjectsOfSequence({0, Pay::Keys, 7}),
      Refusal::None);
  EXPECT_FALSE(LiveProcessDataChecker::Get().IsUpgrading(0));
  player.NextFrame();
  player.Relaunch();
  EXPECT_EQ(Player::BuildingAt({0, 2}), WareHouseL2);
  EXPECT_EQ(SpecialTokenBank::Get().balance, keys - 7);
  EXPECT_EQ(Player::StockAt({0, 2}).currentStock, stock);
  EXPECT_GT(Player::StockAt({0, 2}).totalCapacity, capacity);
}

// A power station on a corner plot feeds a substation on either side of the corner, and the pole in
// the corner touches both: only its own record says which of them it hangs from.
constexpr GridCoordinate cornerStation{8, 0};
constexpr GridCoordinate cornerPole{9, -1};

void PlaceCornerChain() {
  // The order matters: both substations stand before the pole that touches them, and the mine
  // before the consumer station, which needs a consumer building on its plot and a substation
  // beside it.
  RepairEverything();
  Place({{PowerStationL1, cornerStation},
         {SubStationL1, {8, -1}},
         {SubStationL1, {9, 0}},
         {PowerLineL1, cornerPole},
         {PowerLineL1, {7, -1}},
         {SubStationL1, {6, -1}},
         {ConsumerMineL1, {6, 0}},
         {ConsumerL1, {6, 0}}});
}

// Runs each of the four cuts twice, once ordered at the power station and once at the corner pole,
// in a fresh town each time. A wrong choice between the two substations would show up as a changed
// link.
TEST(CornerChain, KeepsEveryLinkWhereverAPaidUpgradeIsCutOrFinished) {
  const struct {
    const char* moment;
    // Runs between the payment and the relaunch, and so decides where the upgrade is cut.
    std::function<void(Player&, GridCoordinate site)> waitFor;
    // A van that had not arrived brings nothing back.
    int level;
  } cuts[] = {
      {"the van on its way", [](Player& player, GridCoordinate) { player.Wait(1); }, 1},
      {"the countdown",
       [](Player& player, GridCoordinate site) {
         // Waits for the countdown to begin and then 3 seconds more, so that the relaunch has a
         // partly used one to go on with.
         player.WaitUntil([site] { return RecordAt(site).isTimerActive; }, "the countdown");
         player.Wait(3);
       },
       2},
      {"the rebuilding",
       [](Player& player, GridCoordinate) {
         player.WaitUntil([] { return DataAt(cornerStation).myLevel == 2; }, "the rebuilding");
       },
       2},
      {"nothing", [](Player& player, GridCoordinate) { player.WaitUntilVansAreHome(); }, 2}};
  for (const auto& [moment, waitFor, level] : cuts) {
    for (const GridCoordinate orderedAt : {cornerStation, cornerPole}) {
      Player player(StarterTown());
      PlaceCornerChain();
      player.Wait(1.5);
      ASSERT_TRUE(RecordAt(cornerPole).isDataAdded);
      Player::StockAt({0, 2}).AddToCurrentStockProperty(stock);
      GameMoneyBank::Get().balance = 50000000;
      const std::map<std::string, std::string> links = DescribeLinks();

      // The action menu offers the upgrade on the power station alone, but wherever the order is
      // given, the countdown that a relaunch goes on with is the power station's.
      const Job job = Job::Upgrade(Player::BlockAt(orderedAt));
      // The job's block can differ from the one the order was given at, so paying and waiting use
      // the job's.
      const GridCoordinate site = job.block->Coordinates();
      if (orderedAt == cornerStation) {
        player.Upgrade(cornerStation, Pay::Money);
      } else {
        player.LookAt(site);
        InstantiateGmskCanvas(job);
        player.Wait(0.3);
        player.PressPay(site, Pay::Money);
        player.PickWarehouse();
      }
      waitFor(player, site);
      // The first relaunch cuts the upgrade and the vans' return lets it run out; the second shows
      // that the finished state was saved too.
      player.Relaunch();
      player.WaitUntilVansAreHome();
      player.Relaunch();
      EXPECT_EQ(DescribeLinks(), links) << moment << " after an order at " << BlockName(orderedAt);
      for (const GridCoordinate cell : {cornerStation, cornerPole}) {
        EXPECT_EQ(DataAt(cell).myLevel, level)
            << moment << " after an order at " << BlockName(orderedAt);
      }
    }
  }
}

}  // namespace
}  // namespace gridwright
