/*
 * Breaks consumers' supply step by step and checks the calculated hazard value and the band on the
 * slider.
 */
#include "network/hazard/game_hazard_status_calculator.h"
#include "network/hazard/game_hazard_status_slider_controller.h"
#include "support/network_town.h"

namespace gridwright {
namespace {

class HazardMeter : public NetworkTown {
 protected:
  void ExpectReading(int value, HazardBand band) {
    EXPECT_EQ(Find<GameHazardStatusCalculator>().GetHazardStatusValue(), value);
    // Gives the slider time to reach the new value.
    player.Wait(5.1);
    EXPECT_EQ(Find<GameHazardStatusSliderController>().ShownBand(), band) << value;
  }
};

TEST_F(HazardMeter, FollowsTheShareOfConsumersWithPower) {
  AddBothBranches();
  ExpectReading(20, HazardBand::Green);
  WearOut(westPole);
  // The readings fit 20 times the powered share, rounded down: two thirds give 13, one third gives
  // 6.
  ExpectReading(13, HazardBand::Green);
  WearOut(eastPole);
  ExpectReading(6, HazardBand::Orange);
  WearOut({0, -1});
  ExpectReading(0, HazardBand::Red);

  player.Remove(station);
  player.Remove({1, 0});
  ExpectReading(20, HazardBand::Green);
}

}  // namespace
}  // namespace gridwright
