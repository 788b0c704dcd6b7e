/*
 * Deletes buildings through DeleteBuildingHandler and checks what goes with them, what stays and
 * what it costs in rank points. Deleting one member of a chain also takes those that depend on it,
 * so the tests compare the links, the power and the completeness of what remains. Relaunches show
 * that the saved state agrees with the state in play. The last tests cover jobs and rises that are
 * under way.
 */
#include <gtest/gtest.h>

#include "construction/removal/delete_building_handler.h"
#include "network/consumers/consumer_building_data.h"
#include "network/stock/stock_holder.h"
#include "network/stock/warehouse_manager.h"
#include "state/economy/banks.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/status/live_process_data_checker.h"
#include "state/stores/building_health_data.h"
#include "support/town.h"

namespace gridwright {
namespace {

using enum BuildingType;

Refusal Remove(GridCoordinate cell) {
  return Find<DeleteBuildingHandler>().ProcessDeletionInitiation(Player::BlockAt(cell));
}

// The block must hold a consumer building; a consumer station alone does not have this data.
bool LacksPower(GridCoordinate consumer) {
  return Player::BlockAt(consumer).Building()->Get<ConsumerBuildingData>().LacksPower();
}

TEST(Removal, ABranchGoesAndTheRestOfTheChainKeepsItsCurrent) {
  Player player(StarterTown());
  RepairEverything();
  // The chain starts at the power station on 5,0 and forks at the substation on 5,-1: one arm ends
  // at the hotel on 3,0, the other at 7,0.
  PlaceForkedChain();
  player.Wait(0.5);
  Player::StockAt({5, 0}).AddToCurrentStockProperty(100);
  player.SetPowerLevel({5, 0}, 3);
  player.Wait(2);
  ASSERT_FALSE(LacksPower({3, 0}));
  Find<HandleRankPointsAndRanks>().AddToRankPointsBank(9000);
  const int points = RankPointsBank::Get().balance;

  // The line at 4,-1 takes the substation and the consumer station behind it along, so the loss is
  // the sum for three types. The hotel stays, without power.
  ASSERT_EQ(Remove({4, -1}), Refusal::None);
  int lost = 0;
  for (const BuildingType type : {PowerLineL1, SubStationL1, ConsumerL1}) {
    lost += DeleteBuildingHandler::GetRankPointsDeletionAmount(type);
  }
  EXPECT_GT(lost, 0);
  EXPECT_EQ(RankPointsBank::Get().balance, points - lost);
  EXPECT_EQ(Player::BuildingAt({3, 0}), ConsumerHotelL1);
  EXPECT_TRUE(LacksPower({3, 0}));
  EXPECT_FALSE(LacksPower({7, 0}));
  EXPECT_TRUE(RecordAt({5, 0}).isChainComplete);
  EXPECT_EQ(DescribeLinks().at("SubStation_5,-1"),
            "chain 2 branch 0 forks 0 adjacent true road true from PowerStation_5,0 to "
            "PowerLine_6,-1");
  EXPECT_TRUE(RecordAt({3, -1}).isRoad) << "the hotel's driveway";
  EXPECT_FALSE(RecordAt({3, 0}).isRoad);

  const auto links = DescribeLinks();
  player.Relaunch();
  EXPECT_EQ(DescribeLinks(), links);
}

TEST(Removal, OnTheTrunkItTakesEverythingPlacedLater) {
  Player player(StarterTown());
  Place({{PowerLineL1, {2, -1}}});
  // This takes the consumer station on 1,0 but not the industry under it. The pole at 2,-1 hangs
  // from 1,-1, yet goes too because it was placed later.
  ASSERT_EQ(Remove({1, 0}), Refusal::None);
  EXPECT_EQ(Player::BuildingAt({2, -1}), Null);
  EXPECT_TRUE(DataAt({1, -1}).Successors().empty());
  EXPECT_FALSE(RecordAt({1, -1}).hasAdjacent);
  EXPECT_FALSE(RecordAt({-1, 0}).isChainComplete);

  player.Remove({-1, 0});
  player.Wait(0.5);
  player.Remove({0, 2});
  player.Relaunch();
  EXPECT_TRUE(DescribeLinks().empty());
  EXPECT_EQ(Player::BuildingAt({1, 0}), ConsumerIndustryL1);
  EXPECT_TRUE(Find<BuildingHealthData>().dictBuildingHealthVec2Ser.empty());
  EXPECT_EQ(Find<WareHouseManager>().RecordAt({-1, 0}), nullptr);
}

TEST(Removal, CostsRankPointsByLevelAndNoneForAWarehouse) {
  const auto cost = DeleteBuildingHandler::GetRankPointsDeletionAmount;
  EXPECT_EQ(cost(PowerLineL2), 2 * cost(PowerLineL1));
  EXPECT_EQ(cost(PowerStationL3), 3 * cost(PowerStationL1));
  EXPECT_EQ(cost(WareHouseL2), 0);
}

TEST(Removal, IsRefusedWhileAJobUsesAnythingItWouldTake) {
  Player player(StarterTown());
  Player::StockAt({0, 2}).AddToCurrentStockProperty(20);
  player.Order(PowerLineL1, {2, -1}, Pay::Money);
  // The warehouse supplies the ordered line, so it has to stay until the vans are home.
  EXPECT_EQ(Remove({0, 2}), Refusal::Busy);
  player.WaitUntilVansAreHome();

  player.Repair({1, -1}, Pay::Money);
  const auto links = DescribeLinks();
  // Removing the power station would take the line under repair at 1,-1 with it, so nothing may
  // change. The pole at 2,-1 comes after the repaired one and can go.
  EXPECT_EQ(Remove({-1, 0}), Refusal::Busy);
  EXPECT_EQ(DescribeLinks(), links);
  EXPECT_EQ(Remove({2, -1}), Refusal::None);
}

TEST(Removal, OfARisingBuildingLeavesTapsFree) {
  Player player(StarterTown());
  TryToPlace({PowerLineL1, {2, -1}}, Pay::Money);
  player.Wait(0.1);
  ASSERT_TRUE(LiveProcessDataChecker::Get().isInstantiating);
  Remove({2, -1});
  // A finished rise lowers this flag, but this one was cut short, so the removal has to do it.
  EXPECT_FALSE(LiveProcessDataChecker::Get().isInstantiating);
}

}  // namespace
}  // namespace gridwright
