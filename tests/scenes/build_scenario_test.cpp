/*
 * Plays the build scenario in a starter town, relaunches, and checks which buildings then stand in
 * two cells.
 */
#include <gtest/gtest.h>

#include "playtest/scenarios/scenarios.h"

namespace gridwright {

TEST(Scenarios, BuildPlaysThroughByFingerAndItsTownComesBack) {
  Player player(StarterTown());
  PlayBuild(player, 0);
  player.Relaunch();
  EXPECT_EQ(Player::BuildingAt({9, -1}), BuildingType::PowerLineL1);
  EXPECT_EQ(Player::BuildingAt({3, 0}), BuildingType::ConsumerL1);
}

}  // namespace gridwright
