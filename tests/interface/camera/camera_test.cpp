/*
 * Plays a starter town through simulated drags, taps and relaunches and reads where the camera rig
 * comes to rest. The tests push the rig against limits that widen with rank, or let it glide to a
 * block or point. Each one builds its own Player before it looks up anything in the scene.
 */
#include <gtest/gtest.h>

#include "interface/camera/camera_movement.h"
#include "interface/camera/camera_movement_area_data.h"
#include "interface/touch/touch_input.h"
#include "platform/drawing/camera.h"
#include "platform/scene/scene.h"
#include "playtest/player.h"
#include "state/economy/banks.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

Vec3 RigPosition() { return Find<CameraMovement>().Rig().Position(); }

// The result is the eastern limit only if six drags of 500 pixels are enough to reach it; a wider
// limit would need more drags.
float FarthestEast(Player& player) {
  for (int drags = 0; drags < 6; ++drags) player.Drag({900, 300}, {400, 300}, 20);
  return RigPosition().x;
}

TEST(Touch, TenPixelsOnEitherAxisMakeASwipe) {
  Player player(StarterTown());
  // The axes are judged separately: 9.9 by 9.9 travels about 14 pixels in all and still makes no
  // swipe.
  const std::pair<Vec2, bool> cases[] = {{{10, 0}, true}, {{9.9F, 9.9F}, false}, {{0, -10}, true}};
  for (const auto& [travel, isSwipe] : cases) {
    player.Drag({400, 250}, Vec2(400, 250) + travel);
    EXPECT_EQ(Find<TouchInput>().isSwiping, isSwipe) << travel.x << "," << travel.y;
  }
}

TEST(CameraRig, StopsAtTheRanksLimitsWhichARelaunchKeeps) {
  Player player(StarterTown());
  EXPECT_EQ(FarthestEast(player), 50);

  // Well past the threshold: the dark industry costs points every second.
  Find<HandleRankPointsAndRanks>().AddToRankPointsBank(GameDataMisc::Get().rankPointsReq[2] +
                                                       10000);
  player.NextFrame();
  player.Relaunch();
  EXPECT_EQ(FarthestEast(player), 230);
  EXPECT_EQ(RigPosition().y, 25);
}

TEST(CameraRig, StillReachesTheWholePlayAreaAfterAFallInRankAndARelaunch) {
  Player player(StarterTown());
  const auto& thresholds = GameDataMisc::Get().rankPointsReq;
  Find<HandleRankPointsAndRanks>().AddToRankPointsBank(thresholds[2] + 10000);
  player.NextFrame();
  const struct {
    Ranks rank;
    int points;
  } steps[] = {{Ranks::Trainee, 0}, {Ranks::Junior_Engineer, (thresholds[1] + thresholds[2]) / 2}};
  // The limit must stay at 230 through both falls, although a Trainee in a new town stops at 50,
  // so it cannot simply follow the current rank.
  for (const auto& [rank, points] : steps) {
    auto& ranks = Find<HandleRankPointsAndRanks>();
    // Emptying the bank first makes the points added next the whole balance.
    ranks.SubToRankPointsBank(RankPointsBank::Get().balance);
    ranks.AddToRankPointsBank(points);
    player.NextFrame();
    player.Relaunch();
    ASSERT_EQ(RankPointsBank::Get().currentRank, rank);
    EXPECT_EQ(FarthestEast(player), 230) << NameOf(rank);
  }
}

TEST(CameraRig, GlidesToABlockTappedNearTheEdgeOnly) {
  Player player(StarterTown());
  const Vec3 start = RigPosition();
  player.Tap({0, 1});
  EXPECT_EQ(RigPosition(), start);

  player.TapAt(MainCamera().WorldToScreen({-30, 0, 0}));
  player.Wait(2);
  // The rig rests 30 lower in x and 40 lower in z than the tapped point (-30, 0, 0).
  EXPECT_EQ(RigPosition(), Vec3(-60, 25, -40));
}

TEST(CameraRig, AGlideBeyondTheLimitsEndsThereAndReplacesTheOneBefore) {
  Player player(StarterTown());
  CameraMovement& movement = Find<CameraMovement>();
  player.Drag({600, 300}, {640, 300});
  movement.GlideTo({-60, 0, 0});
  // No time passes between the two requests, so a first glide left running would pull the rig back
  // towards low x.
  movement.GlideTo({300, 0, 300});
  player.Wait(2);
  EXPECT_FALSE(movement.IsGliding());
  EXPECT_EQ(RigPosition(), CameraMovementAreaData::GetConstraints(Ranks::Trainee).max);
}

}  // namespace
}  // namespace gridwright
