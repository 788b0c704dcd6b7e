#include "network/current/current_flow.h"
#include "state/economy/price_list.h"
#include "support/network_town.h"

namespace gridwright {
namespace {

using Health = NetworkTown;

bool WiresGlow(GridCoordinate cell) {
  const auto wires = Player::HealthAt(cell).Object().AllBelow<CurrentFlow>();
  return !wires.empty() && std::ranges::all_of(wires, &CurrentFlow::IsFlowing);
}

TEST_F(Health, OffersUpkeepOnlyInItsBands) {
  const struct {
    int health;
    Upkeep upkeep;
    LookState look;
  } cases[] = {{501, Upkeep::None, LookState::Default},
               {500, Upkeep::Maintenance, LookState::ToMaintain},
               {250, Upkeep::Maintenance, LookState::WornOut},
               {249, Upkeep::None, LookState::WornOut},
               {0, Upkeep::Repair, LookState::Unhealthy}};
  for (const auto& [health, upkeep, look] : cases) {
    Player::HealthAt(fork).SetHealth(health);
    EXPECT_EQ(Player::HealthAt(fork).NeededUpkeep(), upkeep) << health;
    EXPECT_EQ(LookOf(fork), look) << health;
  }
}

TEST_F(Health, BreakdownDarkensOnlyItsBranchAndCostsPointsAtEveryStep) {
  AddBothBranches();
  for (const GridCoordinate cell :
       {fork, eastPole, eastEnd, eastConsumer, westPole, westConsumer}) {
    EXPECT_TRUE(WiresGlow(cell)) << BlockName(cell);
  }

  WearOut(westPole);
  EXPECT_FALSE(IsLive(westConsumer) || WiresGlow(westEnd));
  EXPECT_TRUE(IsLive(eastConsumer) && WiresGlow(fork));

  player.Wait(0.25);
  const int before = RankPointsBank::Get().balance = tuning.rankPointsReq[0];
  const int seconds = static_cast<int>(2.5 * WearSeconds());
  player.Wait(seconds);
  EXPECT_EQ(before - RankPointsBank::Get().balance,
            2 * tuning.Of(BuildingFamily::PowerLine).unhealthyRankPointDelete +
                seconds * tuning.Of(BuildingFamily::Industry).outOfPowerRankPointDelete);
}

TEST_F(Health, NoCurrentPassesABrokenBuildingOnTheWayBack) {
  AddBothBranches();
  for (const GridCoordinate broken : {station, fork}) {
    WearOut(broken);
    Player::HealthAt(eastPole).SetHealth(300);
    Player::HealthAt(eastPole).Repair(Pay::Money);
    Player::HealthAt(westConsumer).StartCurrentFlowIfSupplied();
    EXPECT_FALSE(IsLive(eastConsumer) || IsLive(westConsumer)) << BlockName(broken);
    Player::HealthAt(broken).Repair(Pay::Free);
    EXPECT_TRUE(IsLive(eastConsumer) && IsLive(westConsumer)) << BlockName(broken);
  }
}

TEST_F(Health, TheLastRepairLightsEveryBranch) {
  AddBothBranches();
  for (const GridCoordinate cell : {fork, eastPole, westPole}) WearOut(cell);
  for (const GridCoordinate cell : {fork, eastPole, westPole}) {
    EXPECT_FALSE(IsLive(eastConsumer));
    player.Repair(cell, Pay::Keys);
    player.WaitUntilVansAreHome();
  }
  EXPECT_TRUE(IsLive(eastConsumer) && IsLive(westConsumer) && WiresGlow(fork));
}

TEST_F(Health, AcceptedMaintenanceIsDoneAtHalfTheBuildPriceAfterHealthLeavesTheBand) {
  Player::HealthAt(fork).SetHealth(300);
  const int money = GameMoneyBank::Get().balance;
  player.Repair(fork, Pay::Money);
  Player::HealthAt(fork).SetHealth(240);
  player.WaitUntilVansAreHome();

  EXPECT_GT(Player::HealthAt(fork).GetHealth(), 990);
  EXPECT_EQ(money - GameMoneyBank::Get().balance,
            tuning.Of(BuildingType::SubStationL1).costGameMoney / 2);
}

TEST_F(Health, RepairIsSavedWithItsPaymentOrRefusedWhole) {
  Player::HealthAt(fork).SetHealth(0);
  player.NextFrame();
  player.Relaunch();
  const int price = PriceListFor(Pay::Keys).GetCostForBuildingRepair(BuildingType::SubStationL1);

  SpecialTokenBank::Get().balance = price - 1;
  EXPECT_FALSE(Player::HealthAt(fork).Repair(Pay::Keys));
  EXPECT_FALSE(Player::HealthAt(fork).IsHealthy());

  SpecialTokenBank::Get().balance = price;
  EXPECT_TRUE(Player::HealthAt(fork).Repair(Pay::Keys));
  player.NextFrame();
  player.Relaunch();
  EXPECT_EQ(SpecialTokenBank::Get().balance, 0);
  EXPECT_GT(Player::HealthAt(fork).GetHealth(), 990);
}

TEST_F(Health, AStartOnTheTrunkDoesNotJumpABreakInABranch) {
  using enum BuildingType;
  constexpr GridCoordinate branchPole{8, -1};
  constexpr GridCoordinate branchConsumer{8, 2};
  player.SetPowerLevel(station, 2);
  Place(PowerLineL1, eastPole);
  Place(SubStationL1, eastEnd);
  Place(PowerLineL1, branchPole);
  WearOut(branchPole);
  for (const GridCoordinate consumer : {eastConsumer, branchConsumer})
    Place(ConsumerMineL1, consumer);
  Place(ConsumerL1, eastConsumer);
  for (const int y : {-1, 0, 1}) Place(PowerLineL1, {9, y});
  Place(SubStationL1, {9, 2});
  Place(ConsumerL1, branchConsumer);
  player.Wait(settle);
  EXPECT_TRUE(IsLive(eastConsumer));
  EXPECT_FALSE(IsLive(branchConsumer));
}

}  // namespace
}  // namespace gridwright
