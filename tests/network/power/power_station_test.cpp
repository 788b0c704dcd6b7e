/*
 * Follows a power station's coal, power level and smoke as consumers come and go. Coal is burnt at
 * intervals for each consumer, and the current fails when coal runs out or the level is too low
 * for the load. The tests cause one of these failures, cure it, and check the consumers, the smoke
 * and the station's look together. The last two carry the state through a relaunch.
 */
#include <functional>

#include "network/power/power_station_working.h"
#include "platform/drawing/smoke.h"
#include "support/network_town.h"

namespace gridwright {
namespace {

class PowerStation : public NetworkTown {
 protected:
  static bool Smokes() { return Player::BlockAt(station).Slot().GetBelow<Smoke>().IsPlaying(); }

  // Counts the net fall in stock, so coal added during the wait would make the result too small.
  int CoalBurntIn(double seconds) {
    const int before = Coal();
    player.Wait(seconds);
    return before - Coal();
  }
};

TEST_F(PowerStation, BurnsCoalForEachConsumerThatStillStands) {
  EXPECT_EQ(CoalBurntIn(20), 0);
  EXPECT_FALSE(Smokes());
  AddBothBranches();
  EXPECT_TRUE(Smokes());
  // Thirty seconds hold three burns, ten seconds apart, each for two consumers.
  EXPECT_EQ(CoalBurntIn(30), 3 * 2 * coalPerConsumer);

  player.Remove(westPole);
  player.Wait(1);
  EXPECT_TRUE(IsLive(eastConsumer));
  // A consumer cut off by a removal no longer counts, so each burn is for one; behind a building
  // that is only broken it would still be charged.
  EXPECT_EQ(CoalBurntIn(30), 3 * coalPerConsumer);

  player.Remove(eastConsumer);
  EXPECT_EQ(CoalBurntIn(30), 0);
  EXPECT_FALSE(Smokes());
}

TEST_F(PowerStation, GoesDarkWithoutCoalAndStaysLitOnceRefilled) {
  AddBranch(eastConsumer, BuildingType::ConsumerIndustryL1);
  Player::StockAt(station).SubFromCurrentStockProperty(Coal());
  player.Wait(10);
  EXPECT_FALSE(IsLive(eastConsumer) || Smokes());
  EXPECT_EQ(LookOf(station), LookState::NoStock);

  Player::StockAt(station).AddToCurrentStockProperty(50);
  player.Wait(5);
  EXPECT_TRUE(IsLive(eastConsumer) && Smokes());
  // The refill is followed by one burn within the five seconds, for the one consumer.
  EXPECT_EQ(Coal(), 50 - coalPerConsumer);
  EXPECT_EQ(LookOf(station), LookState::Default);
}

TEST_F(PowerStation, SliderCuresAnOverloadBeforeAndAfterTheCurrentFails) {
  AddBranch(eastConsumer, BuildingType::ConsumerIndustryL1);
  Player::StockAt(station).AddToCurrentStockProperty(1);  // Marks the station itself as live.
  AddBranch(westConsumer, BuildingType::ConsumerIndustryL1);
  EXPECT_EQ(LookOf(station), LookState::Overloaded);
  EXPECT_FALSE(IsLive(westConsumer));

  player.SetPowerLevel(station, 2);
  EXPECT_TRUE(IsLive(eastConsumer) && IsLive(westConsumer));

  // Now the level falls under a load that was already running, and both consumers lose their
  // current, not only the later one.
  player.SetPowerLevel(station, 1);
  EXPECT_FALSE(IsLive(eastConsumer) || IsLive(westConsumer));
  EXPECT_EQ(CoalBurntIn(25), 0);

  player.SetPowerLevel(station, 3);
  EXPECT_TRUE(IsLive(eastConsumer) && IsLive(westConsumer));
  EXPECT_EQ(LookOf(station), LookState::Default);
}

TEST_F(PowerStation, CoalAndTheSliderRelightTheSoundBranchBesideABrokenOne) {
  AddBothBranches();
  WearOut(westPole);
  SpecialTokenBank::Get().balance = 1000;
  const std::function<void()> failures[] = {
      [&] {
        Player::StockAt(station).SubFromCurrentStockProperty(Coal());
        player.Wait(10);
      },
      [&] { player.SetPowerLevel(station, 1); }};
  // Matched to the failures by index: a refill for the empty stock, a higher level for the
  // overload.
  const std::function<void()> cures[] = {[&] { player.Refill(station, 50); },
                                         [&] { player.SetPowerLevel(station, 2); }};
  for (int index = 0; index < 2; ++index) {
    failures[index]();
    EXPECT_FALSE(IsLive(eastConsumer) || Smokes()) << index;
    cures[index]();
    player.Wait(1);
    EXPECT_TRUE(IsLive(eastConsumer) && Smokes()) << index;
    EXPECT_FALSE(IsLive(westConsumer)) << index;
    EXPECT_EQ(LookOf(station), LookState::Default) << index;
  }
  // The broken branch's station still counts.
  EXPECT_EQ(CoalBurntIn(30), 3 * 2 * coalPerConsumer);
}

TEST_F(PowerStation, NeitherCoalNorTheSliderBringsABurnForwardBesideABrokenBranch) {
  AddBothBranches();
  SpecialTokenBank::Get().balance = 1000;
  WearOut(westPole);
  // The breakdown has just brought a burn forward, so the next one is ten seconds away.
  const double brokenAt = player.SecondsPlayed();
  const int before = Coal();
  player.Refill(station, 50);
  player.SetPowerLevel(station, 3);
  player.Refill(station, 50);
  // Guards the exact count below: had nine seconds or more gone by, a regular burn could fall
  // inside the window.
  ASSERT_LT(player.SecondsPlayed() - brokenAt, 9);
  // Two refills of 50 and nothing burnt; a burn brought forward by any of the three steps would
  // leave less.
  EXPECT_EQ(Coal(), before + 100);
  EXPECT_TRUE(IsLive(eastConsumer) && Smokes());
}

TEST_F(PowerStation, ComesBackWithItsCoalPowerLevelAndCurrent) {
  AddBothBranches();
  const int coal = Coal();
  player.Relaunch();
  player.Wait(settle);

  EXPECT_EQ(Player::PowerStationAt(station).PowerStatitionSliderValue(), 2);
  // The launch and the settling time may include burns, so the stock may differ by up to three
  // charges for one consumer.
  EXPECT_NEAR(Coal(), coal, 3 * coalPerConsumer);
  EXPECT_TRUE(IsLive(eastConsumer) && IsLive(westConsumer));
}

TEST_F(PowerStation, OverloadedAtLaunchLosesPointsOnce) {
  AddBothBranches();
  player.SetPowerLevel(station, 1);
  constexpr int points = 200000;
  RankPointsBank::Get().Add(points);
  player.NextFrame();
  player.Relaunch();
  player.Wait(5);

  // The dark consumers cost points as well, but far fewer.
  const int penalty = tuning.Of(BuildingFamily::PowerStation).overloadRankPointDelete;
  // Whole-number division drops the consumers' small share: a loss of 1.2 penalties gives 1, while
  // a second penalty would give 2.
  EXPECT_EQ((points - RankPointsBank::Get().balance) / penalty, 1);
}

}  // namespace
}  // namespace gridwright
