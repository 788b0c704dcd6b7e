/*
 * Loads the land with its state, grid and landscape and checks how it comes to life: blocks that
 * wake in stages, trees that follow the reload, and promotions that light up new ground. The World
 * fixture loads the scene, and a test that needs trees then calls FinishReload. The later tests
 * run no frames and go through ranks, blocks or map cells, checking camera limits and meshes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "interface/camera/camera_movement_area_data.h"
#include "platform/drawing/model_view.h"
#include "platform/physics/physics.h"
#include "platform/runtime.h"
#include "platform/scene/scene_loader.h"
#include "scenes/world/block_grid.h"
#include "scenes/world/dressing.h"
#include "scenes/world/game_state.h"
#include "scenes/world/ground.h"
#include "scenes/world/landscape.h"
#include "scenes/world/play_area_shade.h"
#include "state/blocks/block_pre_processor.h"
#include "state/blocks/grid.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/economy/banks.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/status/live_process_data_checker.h"
#include "state/tuning/game_data_misc.h"
#include "state/world/world_map.h"

namespace gridwright {
namespace {

// The land alone, without a town on it.
struct World : testing::Test {
  // Members are initialised before this body runs, so the runtime already exists when the scene
  // loads.
  World() { SceneLoader::Get().LoadNow({"Land", {AddGameState, AddGrid, AddLandscape}}); }

  // Plays the part of the reload by raising its flag by hand, then gives the blocks two seconds to
  // act on it. A test that wants a bare cell must change isTrees before this call.
  void FinishReload() {
    LiveProcessDataChecker::Get().isReloadProcessComplete = true;
    runtime.RunFor(2);
  }

  static IndividualBlock& At(GridCoordinate cell) { return *Find<Grid>().BlockAt(cell); }
  // Gives null when nothing below the block holds TemporaryTrees, which is how the tests recognise
  // bare ground.
  static TemporaryTrees* TreesOn(GridCoordinate cell) {
    return At(cell).Object().TryBelow<TemporaryTrees>();
  }

  Runtime runtime;
};

TEST_F(World, TheCentralBlocksComeOnAfterTheOthersAndThenTakeTaps) {
  EXPECT_TRUE(At({5, 0}).Object().IsActive());
  EXPECT_FALSE(At({4, -4}).Object().IsActive());
  // The flag is still down after 0.5 seconds and up after 2, so the central blocks come on
  // somewhere between.
  runtime.RunFor(0.5);
  EXPECT_FALSE(LiveProcessDataChecker::Get().blocksActivated);
  runtime.RunFor(1.5);
  EXPECT_TRUE(LiveProcessDataChecker::Get().blocksActivated);

  const auto hit = Physics::Get().CastRay({{44, 5, -44}, worldDown}, 100);
  ASSERT_TRUE(hit);
  // The ray strikes the slot, not the block itself, so the cell's name is found on the parent.
  EXPECT_EQ(hit->object.Get(), &At({4, -4}).Slot());
  EXPECT_EQ(hit->object->Parent().Name(), "4,-4");
  EXPECT_EQ(Find<Grid>().BlockAt({0, 400}), nullptr);
}

TEST_F(World, TreesGrowOnlyWhereTheReloadLeftThemAndClearingIsSavedAndCharged) {
  runtime.RunFor(2);
  // The blocks are on by now but the reload has not been declared finished, so this edit still
  // decides whether the cell gets trees.
  At({-7, 0}).thisBlockData.isTrees = false;
  FinishReload();
  EXPECT_EQ(TreesOn({-7, 0}), nullptr);
  ASSERT_NE(TreesOn({-4, 0}), nullptr);

  SetStartingBalances();
  At({-4, 0}).Object().Get<BlockPreProcessor>().ClearTreesSlow();
  At({1, 0}).Object().Get<BlockPreProcessor>().ClearTreesFast();

  const GameDataMisc& tuning = GameDataMisc::Get();
  EXPECT_EQ(TreesOn({-4, 0}), nullptr);
  EXPECT_FALSE(At({-4, 0}).thisBlockData.isTrees);
  // Just the two cleared cells are in the saved map. Cell -7,0 was bare from the start and gets no
  // entry.
  EXPECT_EQ(Find<GameobjectSequenceData>().dictOfGameobjectBlockDataForTrees,
            (TreesMap{{{-4, 0}, false}, {{1, 0}, false}}));
  // The slow clearing is paid in money and the fast one in keys, so each balance falls by one
  // charge.
  EXPECT_EQ(GameMoneyBank::Get().balance,
            tuning.defaultGameMoney - tuning.treesCleaningCostGameMoney);
  EXPECT_EQ(SpecialTokenBank::Get().balance,
            tuning.defaultSpecialKeys - tuning.treesCleaningCostKeys);
}

TEST_F(World, APromotionLightsUpTheTreesItBringsIntoPlay) {
  FinishReload();
  // This refers to the live look, so the last check sees the new tint without finding the trees
  // again. No frame runs in between, so the promotion must change the tint within the call.
  const Look& look = TreesOn({-10, 0})->Object().Get<ModelView>().look;
  EXPECT_LT(look.tint.r, 1);
  Find<HandleRankPointsAndRanks>().AddToRankPointsBank(std::numeric_limits<int>::max());
  EXPECT_EQ(look.tint.r, 1);
}

// The camera looks at the ground 30 and 44 units ahead of its rig.
TEST_F(World, EveryBlockToBuildOnComesNearTheMiddleOfTheScreenAtItsRank) {
  for (int number = 0; number < rankCount; ++number) {
    const auto rank = static_cast<Ranks>(number);
    const Bounds limits = CameraMovementAreaData::GetConstraints(rank);
    for (const IndividualBlock* block : Find<Grid>().Blocks()) {
      const Block& record = block->thisBlockData;
      if (!record.isBuildingBlock && !record.isElecBlock) continue;
      if (!WorldMap::Get().PlayArea(rank).Contains(record.coordinates)) continue;
      // This is where the rig would stand to look straight at the block, so its distance from the
      // nearest allowed position is how far off centre the block stays. A rig within the limits
      // gives 0, one 20 units outside on a single axis gives 20 and passes, and 25 fails.
      const Vec3 rig = block->Object().Position() + Vec3(-30, limits.min.y, -44);
      EXPECT_LT(glm::distance(rig, glm::clamp(rig, limits.min, limits.max)), 25)
          << block->Object().Name() << " at rank " << number;
    }
  }
}

// Pictures are built only when they are seen, so a misnamed model would otherwise lie in wait.
TEST_F(World, EveryCellCanBeDrawnAndItsGroundFacesUp) {
  for (std::size_t index = 0; index < WorldMap::extent.CellCount(); ++index) {
    const GridCoordinate cell = WorldMap::extent.CellAt(index);
    EXPECT_LE(DressingOf(cell).bounds.max.y, 8) << BlockName(cell);
    EXPECT_TRUE(std::ranges::all_of(GroundOf(cell).vertices, [](const MeshVertex& vertex) {
      // Upright faces have a normal with y at 0, so the small margin allows for rounding while a
      // face turned downwards still fails.
      return vertex.normal.y > -0.01F;
    })) << BlockName(cell);
  }
}

// The expanded map leaves out the dressing, so the houses must show to it on its own layer.
TEST_F(World, HousesSchoolsAndHospitalsShowOnTheMapAsRoofsUnderTheirOwn) {
  EXPECT_EQ(Find<PlayAreaShade>().Object().FindChild("Town Plan")->GetLayer(), Layer::MiniMap);
  for (std::size_t index = 0; index < WorldMap::extent.CellCount(); ++index) {
    const GridCoordinate cell = WorldMap::extent.CellAt(index);
    const Terrain terrain = WorldMap::Get().At(cell);
    const bool isTown =
        terrain == Terrain::House || terrain == Terrain::School || terrain == Terrain::Hospital;
    const Mesh plan = TownPlanOf(cell);
    EXPECT_EQ(plan.TriangleCount() > 0, isTown) << BlockName(cell);
    // The height is read for town cells alone, because the plan of any other cell is an empty mesh
    // with no roof to measure.
    if (isTown) EXPECT_LT(plan.bounds.max.y, 2) << BlockName(cell);
  }
}

}  // namespace
}  // namespace gridwright
