/*
 * Checks how wear, breakdown and repair of single buildings act on the current in a branched
 * network. The tests break or repair a cell, then ask which consumer stations are live and which
 * wires glow: what lies behind a break must be dark, and sound branches must stay lit. Several
 * repeat the question after a relaunch, where the current has to be worked out again from the
 * saved town. Others cover the price of upkeep and the points lost while something is broken.
 */
#include "flow/tutorial/lesson_cells.h"
#include "network/current/current_flow.h"
#include "state/economy/price_list.h"
#include "support/network_town.h"

namespace gridwright {
namespace {

using Health = NetworkTown;

bool WiresGlow(GridCoordinate cell) {
  const auto wires = Player::HealthAt(cell).Object().AllBelow<CurrentFlow>();
  // An empty list counts as dark; all_of alone would be true for a building without wires.
  return !wires.empty() && std::ranges::all_of(wires, &CurrentFlow::IsFlowing);
}

TEST_F(Health, OffersUpkeepOnlyInItsBands) {
  // Values on both sides of each edge. The look turns to worn at 250, where maintenance is still
  // offered; at 249 the offer ends, and repair comes only at 0.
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
  // Starts from a known balance, a quarter of a second after the breakdown, so that its immediate
  // effects stay out of the count.
  const int before = RankPointsBank::Get().balance = tuning.rankPointsReq[0];
  // Two and a half wear periods hold two deductions for the broken pole and stay clear of a third.
  // With a period of 10 seconds, say, that makes 25 seconds: two pole deductions and 25 for the
  // dark industry.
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
    // 300 lies in the maintenance band, so this repair is done on a pole that never broke. Neither
    // it nor the start at the west consumer may fetch current past the break.
    Player::HealthAt(eastPole).SetHealth(300);
    Player::HealthAt(eastPole).Repair(Pay::Money);
    Player::HealthAt(westConsumer).StartCurrentFlowIfSupplied();
    EXPECT_FALSE(IsLive(eastConsumer) || IsLive(westConsumer)) << BlockName(broken);
    Player::HealthAt(broken).Repair(Pay::Free);
    EXPECT_TRUE(IsLive(eastConsumer) && IsLive(westConsumer)) << BlockName(broken);
  }
}

TEST_F(Health, EachRepairLightsWhatItJoinsUpWhileAnotherBranchIsStillBroken) {
  AddBothBranches();
  for (const GridCoordinate cell : {fork, eastPole, westPole}) WearOut(cell);
  const struct {
    GridCoordinate repaired;
    bool isEastLive;
    bool isWestLive;
  } steps[] = {{eastPole, false, false}, {fork, true, false}, {westPole, true, true}};
  for (const auto& [repaired, isEastLive, isWestLive] : steps) {
    player.Repair(repaired, Pay::Keys);
    player.WaitUntilVansAreHome();
    EXPECT_EQ(IsLive(eastConsumer), isEastLive) << BlockName(repaired);
    EXPECT_EQ(IsLive(westConsumer), isWestLive) << BlockName(repaired);
    EXPECT_EQ(WiresGlow(eastPole), isEastLive) << BlockName(repaired);
  }
}

TEST(FirstLayoutChain, StaysDarkUntilAllFourBreaksAreRepaired) {
  using namespace lesson_cells;
  const std::vector<GridCoordinate> nearFirst{powerStation, subStation1, powerLine, subStation2};
  // Repairs from both ends, since current must not appear early whichever way the gap closes. The
  // check before each repair includes the state with a single break left.
  for (const bool isFromTheFarEnd : {false, true}) {
    Player player(StarterTown());
    std::vector<GridCoordinate> repairs = nearFirst;
    if (isFromTheFarEnd) std::ranges::reverse(repairs);
    for (const GridCoordinate cell : repairs) {
      const std::vector<HealthBuilding*> chain = FindAll<HealthBuilding>();
      EXPECT_TRUE(std::ranges::none_of(chain, &HealthBuilding::IsCurrentFlowing))
          << "before " << BlockName(cell);
      Player::HealthAt(cell).Repair(Pay::Free);
    }
    EXPECT_TRUE(Player::HealthAt(industry).IsCurrentFlowing());
  }
}

TEST_F(Health, AcceptedMaintenanceIsDoneAtHalfTheBuildPriceAfterHealthLeavesTheBand) {
  Player::HealthAt(fork).SetHealth(300);
  const int money = GameMoneyBank::Get().balance;
  player.Repair(fork, Pay::Money);
  // Below 250 maintenance is no longer offered, but the job accepted at 300 must still be
  // finished.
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

  // One short of the price: the refusal must leave the building broken.
  SpecialTokenBank::Get().balance = price - 1;
  EXPECT_FALSE(Player::HealthAt(fork).Repair(Pay::Keys));
  EXPECT_FALSE(Player::HealthAt(fork).IsHealthy());

  SpecialTokenBank::Get().balance = price;
  EXPECT_TRUE(Player::HealthAt(fork).Repair(Pay::Keys));
  // A single frame is all the time there is to save. An empty balance and full health after the
  // relaunch show that payment and repair were both kept.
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
  // Broken before the trunk's consumer is placed, so that consumer starts its current with the
  // break already in the branch.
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

// The trunk runs to the consumer station at 7,0; a branch leaves its last substation for 8,2.
class TrunkAndBranch : public NetworkTown {
 protected:
  static constexpr GridCoordinate branchPole{8, -1};
  static constexpr GridCoordinate branchConsumer{8, 2};

  void PlaceTrunk() {
    using enum BuildingType;
    player.SetPowerLevel(station, 2);
    Place(PowerLineL1, eastPole);
    Place(SubStationL1, eastEnd);
    Place(ConsumerMineL1, eastConsumer);
    Place(ConsumerL1, eastConsumer);
  }

  void PlaceBranch() {
    using enum BuildingType;
    Place(PowerLineL1, branchPole);
    for (const int y : {-1, 0, 1}) Place(PowerLineL1, {9, y});
    Place(SubStationL1, {9, 2});
    Place(ConsumerMineL1, branchConsumer);
    Place(ConsumerL1, branchConsumer);
  }
};

TEST_F(TrunkAndBranch, ABranchBrokenAfterTheTrunkWasLitLeavesTheTrunkLitAfterARelaunch) {
  PlaceTrunk();
  // Lights the trunk before the branch exists, so the branch joins a chain that already carries
  // current.
  player.Wait(settle);
  PlaceBranch();
  player.Wait(settle);
  EXPECT_TRUE(IsLive(branchConsumer));
  WearOut({9, 0});
  EXPECT_TRUE(IsLive(eastConsumer));
  EXPECT_FALSE(IsLive(branchConsumer));

  player.NextFrame();
  player.Relaunch();
  player.Wait(settle);
  EXPECT_TRUE(IsLive(eastConsumer) && WiresGlow(eastEnd));
  // 9,1 lies just past the broken pole, so the dark part is checked at its beginning as well as at
  // its consumer.
  EXPECT_FALSE(IsLive(branchConsumer) || IsLive({9, 1}));
}

// With a west branch added, the fork feeds two branches, and the east one forks again at 7,-1.
TEST_F(TrunkAndBranch, ABreakDarkensOnlyItsOwnArmOfABranchThatForksAgain) {
  PlaceTrunk();
  PlaceBranch();
  player.SetPowerLevel(station, 3);
  AddBranch(westConsumer, BuildingType::ConsumerIndustryL1);
  ASSERT_TRUE(IsLive(eastConsumer) && IsLive(branchConsumer) && IsLive(westConsumer));
  // Wherever the east branch breaks, the outer arm goes dark, its first pole included.
  const struct {
    GridCoordinate broken;
    bool isEastLive;
  } breaks[] = {{{9, 0}, true}, {branchPole, true}, {eastEnd, false}, {eastPole, false}};
  for (const auto& [broken, isEastLive] : breaks) {
    // Topped up in every round, so that darkness comes from the break and not from a lack of coal.
    Player::StockAt(station).AddToCurrentStockProperty(50);
    WearOut(broken);
    const auto expectOnlyItsArmDark = [&](const char* moment) {
      const std::string where = BlockName(broken) + ", " + moment;
      EXPECT_EQ(IsLive(eastConsumer), isEastLive) << where;
      EXPECT_FALSE(IsLive(branchConsumer) || IsLive(branchPole)) << where;
      EXPECT_TRUE(IsLive(westConsumer) && WiresGlow(westPole)) << where;
    };
    expectOnlyItsArmDark("broken");
    player.NextFrame();
    player.Relaunch();
    player.Wait(settle);
    expectOnlyItsArmDark("relaunched");
    // Level 1 is too low for this town, so even the sound west arm goes dark. Raising it again
    // must relight everything except what lies behind the break.
    player.SetPowerLevel(station, 1);
    EXPECT_FALSE(IsLive(westConsumer));
    player.SetPowerLevel(station, 3);
    expectOnlyItsArmDark("the overload cured");
    // Makes the town whole again for the next round, which breaks another building.
    player.Repair(broken, Pay::Keys);
    player.WaitUntilVansAreHome();
    EXPECT_TRUE(IsLive(eastConsumer) && IsLive(branchConsumer) && WiresGlow(branchPole))
        << BlockName(broken) << " repaired";
  }
}

}  // namespace
}  // namespace gridwright
