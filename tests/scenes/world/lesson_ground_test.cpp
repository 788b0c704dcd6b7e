/*
 * Builds two chains and a branch on a starter town, piece by piece, and checks that each site has
 * a route of at most 16 blocks to the block at 0,2. Each piece stays standing while the later
 * routes are sought, so the order of the list matters.
 */
#include <gtest/gtest.h>

#include <utility>

#include "construction/placement/objects_instantiator.h"
#include "network/routes/path_finder.h"
#include "playtest/player.h"
#include "state/blocks/block_pre_processor.h"
#include "state/blocks/grid.h"
#include "state/blocks/individual_block.h"

namespace gridwright {
namespace {

using enum BuildingType;

TEST(LessonGround, TheSecondChainAndABranchFitAndAreAShortDriveFromTheFirstWarehouse) {
  Player player(StarterTown());
  // Cells -4,0 and 3,0 come up twice: the hotel or mine goes in first, and its ConsumerL1 joins it
  // on the same block once the line has arrived.
  for (const auto& [type, cell] : {std::pair{ConsumerHotelL1, GridCoordinate{-4, 0}},
                                   {PowerStationL1, {-7, 0}},
                                   {SubStationL1, {-7, -1}},
                                   {PowerLineL1, {-6, -1}},
                                   {PowerLineL1, {-5, -1}},
                                   {SubStationL1, {-4, -1}},
                                   {ConsumerL1, {-4, 0}},
                                   {ConsumerMineL1, {3, 0}},
                                   {PowerLineL1, {2, -1}},
                                   {SubStationL1, {3, -1}},
                                   {ConsumerL1, {3, 0}}}) {
    SCOPED_TRACE(BuildingName(type, cell));
    IndividualBlock& site = Player::BlockAt(cell);
    PathFinder finder;
    Find<Grid>().Run(finder.FindRouteBetweenTwoBuildings(&site, &Player::BlockAt({0, 2})));
    // The search runs on the Grid over time, so its list of blocks is read after IsPathFound turns
    // true.
    player.WaitUntil([&] { return finder.IsPathFound(); }, "a route", 1);
    EXPECT_LE(finder.GetListOfPathBlocks().size(), 16U);

    site.Object().Get<BlockPreProcessor>().ClearTheTrees();
    ASSERT_TRUE(Find<ObjectsInstantiator>().InstantiateObject({&site, type, Pay::Keys}));
    player.Wait(1);
  }
  player.LookAt({-4, 0});
  player.Picture("lesson_ground");
}

}  // namespace
}  // namespace gridwright
