/*
 * Plays out the production of a consumer in a simulated town: cycle length, payout, skipping, loss
 * of power and an upgrade under way. The fixture keeps to the east consumer. While power reaches
 * it, a cycle runs, a reward waits, and collecting that reward starts the next cycle. Expected
 * payouts multiply the building level, 100, the power level and the multiplier from the settings.
 */
#include <limits>

#include "construction/upgrade/building_upgrade.h"
#include "interface/display/base_reference_ui.h"
#include "interface/panels/consumer_panel.h"
#include "network/production/consumer_processes_handler.h"
#include "scenes/network/network_settings.h"
#include "support/network_town.h"

namespace gridwright {
namespace {

class Production : public NetworkTown {
 protected:
  // Looked up anew at each call, so a test can go on using it after an upgrade without holding on
  // to an old reference.
  static ConsumerProcessesHandler& Works() { return Player::ProductionAt(eastConsumer); }
  static ConsumerDisplayDataSetter& Panel() {
    return Works().Object().GetBelow<ConsumerDisplayDataSetter>();
  }
  void WaitForReward() {
    player.WaitUntil([] { return Works().IsRewardGenerated(); }, "a reward");
  }

  const RewardMultipliers& multipliers = NetworkSettings::Get().rewardMultipliers;
};

struct Trade {
  BuildingType type;
  Resource reward;
  int seconds;
};

class ProductionOf : public Production, public testing::WithParamInterface<Trade> {};

TEST_P(ProductionOf, PaysLevelTimesPowerLevelAfterItsCycle) {
  const auto [type, reward, seconds] = GetParam();
  player.SetPowerLevel(station, 3);
  AddBranch(eastConsumer, type);
  // Read before collecting, because the payout is judged by the difference in the bank. For the
  // level 2 industry it is 2 * 100 * 3 = 600 times the multiplier.
  const int balance = BankOf(reward).balance;
  const int amount = player.Collect(eastConsumer);

  EXPECT_EQ(amount, LevelOf(type) * 100 * 3 * multipliers.Of(reward));
  EXPECT_EQ(BankOf(reward).balance - balance, amount);
  EXPECT_GT(RankPointsBank::Get().balance, 0);

  // Collecting starts the next cycle, so the time from here to the next reward is one whole cycle.
  const double collectedAt = player.SecondsPlayed();
  WaitForReward();
  EXPECT_NEAR(player.SecondsPlayed() - collectedAt, seconds, 0.1);
}

// Each case is named after its building type alone, so a second row for the same type would repeat
// a name, which GoogleTest does not accept.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ProductionOf,
    testing::Values(Trade{BuildingType::ConsumerIndustryL2, Resource::BuildingMaterial, 10},
                    Trade{BuildingType::ConsumerHotelL3, Resource::GameMoney, 9},
                    Trade{BuildingType::ConsumerAmusementParkL1, Resource::GameMoney, 20},
                    Trade{BuildingType::ConsumerMineL1, Resource::Coal, 40}),
    [](const auto& info) { return NameOf(info.param.type); });

TEST_F(Production, SkipNeedsItsWholePrice) {
  player.SetPowerLevel(station, 3);
  AddBranch(eastConsumer, BuildingType::ConsumerMineL2);
  const int price = 2 * tuning.Of(BuildingFamily::Mine).processSkippingCost;

  SpecialTokenBank::Get().balance = price;
  player.Skip(eastConsumer);
  EXPECT_TRUE(Works().IsRewardGenerated());
  EXPECT_EQ(SpecialTokenBank::Get().balance, 0);
  player.Collect(eastConsumer);

  // One token short, the skip is refused whole: the cycle runs on and nothing is taken. The
  // collection above is needed to start the cycle that this skip is tried on.
  SpecialTokenBank::Get().balance = price - 1;
  player.Skip(eastConsumer);
  EXPECT_TRUE(Works().IsCycleRunning());
  EXPECT_EQ(SpecialTokenBank::Get().balance, price - 1);
}

TEST_F(Production, LosingPowerEndsTheCycleButNotAWaitingReward) {
  AddBranch(eastConsumer, BuildingType::ConsumerMineL1);
  WearOut(fork);
  // Longer than a mine's cycle of 40 seconds, so a cycle that had gone on without power would have
  // left a reward by now.
  player.Wait(60);
  EXPECT_FALSE(Works().IsCycleRunning() || Works().IsRewardGenerated());

  Player::HealthAt(fork).Repair(Pay::Free);
  WaitForReward();
  // With its whole chain gone, the mine goes by the power level that it last read.
  player.Remove(station);
  EXPECT_EQ(player.Collect(eastConsumer), 100 * multipliers.coal);
  player.Wait(2);
  EXPECT_FALSE(Works().IsCycleRunning());
}

TEST_F(Production, GoesOnThroughAnUpgradeOfItsChain) {
  player.SetPowerLevel(station, 2);
  AddBranch(eastConsumer, BuildingType::ConsumerIndustryL1);
  const int chain = Player::HealthAt(station).Data().sequenceOfBuilding;
  Find<BuildingUpgrade>().CallEnumeratorForUpgradingAllGameObjectsOfSequence(
      {.chain = chain, .pay = Pay::Free});
  player.Wait(0.5);
  Works().RunProcessFast();

  // Level 1 * 100 * power level 2 gives 200 before the multiplier. The second round shows that new
  // cycles start after the upgrade.
  for (int cycle = 0; cycle < 2; ++cycle) {
    EXPECT_EQ(player.Collect(eastConsumer), 200 * multipliers.buildingMaterial);
  }
  EXPECT_EQ(Player::BuildingAt(station), BuildingType::PowerStationL2);
}

TEST_F(Production, HugeRewardSaturatesAndLandsThoughItsCounterSlidesAway) {
  constexpr int most = std::numeric_limits<int>::max();
  AddBranch(eastConsumer, BuildingType::ConsumerHotelL1);
  // A reward of 100 times this multiplier cannot fit in an int, so it has to stop at the limit.
  Panel().rewardMultipliers.gameMoney = most;
  player.LookAt(eastConsumer);
  WaitForReward();

  const int money = GameMoneyBank::Get().balance;
  Works().CollectReward();
  Find<BaseReferenceUI>().MoveAll(Slide::Out, 0.2F);
  // The bank is credited some time after CollectReward returns, and hiding the counter must not
  // lose the sum on its way.
  EXPECT_EQ(GameMoneyBank::Get().balance, money);
  player.Wait(1);
  EXPECT_EQ(GameMoneyBank::Get().balance, most);
  EXPECT_TRUE(Works().IsCycleRunning());
}

TEST_F(Production, ConsumerPlacedInPlayCostsPointsOnlyOnceItsStationIsDark) {
  Place(BuildingType::ConsumerMineL3, eastConsumer);
  Place(BuildingType::PowerLineL1, eastPole);
  Place(BuildingType::SubStationL1, eastEnd);
  const auto pointsLostIn = [this](double seconds) {
    // Sets the bank and the starting value together, so each measurement begins with the same
    // points.
    const int before = RankPointsBank::Get().balance = tuning.rankPointsReq[0];
    player.Wait(seconds);
    return before - RankPointsBank::Get().balance;
  };
  player.Wait(settle);
  EXPECT_EQ(pointsLostIn(4), 0);

  // It needs more than the power station makes.
  Place(BuildingType::ConsumerL1, eastConsumer);
  const int perSecond = 3 * tuning.Of(BuildingFamily::Mine).outOfPowerRankPointDelete;
  EXPECT_EQ(pointsLostIn(4), 4 * perSecond);
  player.Remove(eastConsumer);
  EXPECT_EQ(pointsLostIn(4), 4 * perSecond);
}

}  // namespace
}  // namespace gridwright
