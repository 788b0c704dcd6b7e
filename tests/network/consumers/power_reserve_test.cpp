/*
 * Runs a consumer on its reserve until its current stops, then checks that this cost the
 * industry's fixed sum and that power can be added again.
 */
#include "network/consumers/power_reserve.h"

#include "support/network_town.h"

namespace gridwright {
namespace {

using Reserve = NetworkTown;

TEST_F(Reserve, OnceStartedItDrainsStopsTheCurrentAndCostsMoney) {
  AddBranch(eastConsumer, BuildingType::ConsumerIndustryL1);
  auto& reserve = Player::HealthAt(eastConsumer).Object().Get<PowerReserve>();
  const int money = GameMoneyBank::Get().balance;
  reserve.StartCountdown();
  player.WaitUntil([] { return !IsLive(eastConsumer); }, "the reserve to run out", 20);
  EXPECT_EQ(money - GameMoneyBank::Get().balance,
            tuning.Of(BuildingFamily::Industry).noPowerGameMoneyLoss);

  // With the reserve run out, one call brings it to exactly powerNeedEachSecond.
  reserve.AddPower();
  EXPECT_EQ(reserve.GetMyPowerReserve(),
            tuning.Of(BuildingType::ConsumerIndustryL1).powerNeedEachSecond);
}

}  // namespace
}  // namespace gridwright
