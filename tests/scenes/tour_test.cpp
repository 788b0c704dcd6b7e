/*
 * Runs the tour of the screens under a Referee at three screen sizes, first from the logo on a
 * starter town and again after a relaunch, then checks that the hotel still stands on its cell.
 */
#include <gtest/gtest.h>

#include "playtest/rules/referee.h"
#include "playtest/scenarios/scenarios.h"

namespace gridwright {
namespace {

class Tour : public testing::TestWithParam<const char*> {};

TEST_P(Tour, FindsEveryScreenTidyOnANewTownAndLeavesASavedOneStanding) {
  PlayerSetup setup = StarterTown();
  setup.entry = Entry::Logo;
  setup.referee = std::make_shared<Referee>();
  setup.launch.SetScreenSize(GetParam());
  Player player(setup);
  PlayTour(player, 0);

  player.Relaunch();
  PlayTour(player, 0);
  EXPECT_EQ(player.BuildingAt({3, 2}), BuildingType::ConsumerHotelL1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Tour, testing::Values("1280x720", "1920x1080", "2340x1080"));

}  // namespace
}  // namespace gridwright
