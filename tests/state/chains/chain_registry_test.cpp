/*
 * Checks the registry that keeps buildings in numbered chains: joining, branch numbering,
 * completion, replacement and what is kept for saving. The fixture lays chain 5 by hand as
 * station, fork and west. Put just places a building, while Start and Hang also register it. Tests
 * then change the chain and read back numbers, links and saved names; numbering shows at once, but
 * completion needs frames to run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime.h"
#include "state/blocks/grid.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/chains/sequence_numbering.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

using enum BuildingType;

struct ChainRegistry : testing::Test {
  // The member initialisers below have run by now, so the first three buildings are registered
  // before the flag goes up.
  ChainRegistry() { LiveProcessDataChecker::Get().isReloadProcessComplete = true; }

  // Makes the block and its slot the first time a cell is used. A second call for the same cell
  // adds another building to the same slot, which the replacement test relies on.
  BuildingData& Put(BuildingType type, GridCoordinate cell) {
    if (grid.BlockAt(cell) == nullptr) {
      SceneObject& block = grid.Object().AddChild(BlockName(cell));
      block.AddChild("Slot");
      grid.AddBlock(block.Add<IndividualBlock>(grid, Block{.coordinates = cell}));
    }
    return grid.BlockAt(cell)->Slot().AddChild(BuildingName(type, cell)).Add<BuildingData>(type);
  }

  BuildingData& Start(int chain, GridCoordinate cell, Pay pay = Pay::Money) {
    BuildingData& station = Put(PowerStationL1, cell);
    // A station heads its chain, so it has no previous block to pass.
    registry.AddSequenceGameobjectDataToDictionary(station, chain, nullptr, pay);
    return station;
  }

  // Takes an offset rather than a cell: fork at 10,9 with a step of -1,0 puts west at 9,9. The
  // chain number comes from the building it hangs on, so the new one joins the same chain.
  BuildingData& Hang(const BuildingData& from, BuildingType type, GridCoordinate step) {
    BuildingData& building = Put(type, from.GetBlock().Coordinates() + step);
    registry.AddSequenceGameobjectDataToDictionary(building, from.sequenceOfBuilding,
                                                   &from.GetBlock(), Pay::Money);
    return building;
  }

  // Gives the branch numbers of chain 5 in registry order, so a position in the result stands for
  // a particular building.
  std::vector<int> Branches() const {
    std::vector<int> numbers;
    for (const auto& member : registry.GetGameobjectSeriesUsingSequence(5)) {
      numbers.push_back(member->subSequenceOfBuilding);
    }
    return numbers;
  }

  static Block& RecordOf(const BuildingData& building) { return building.GetBlock().thisBlockData; }

  // The order of these members matters, since each is built from those above it: the scene needs
  // the grid first, then the registry on the grid's object, then the buildings from station
  // outwards.
  Runtime runtime;
  Grid& grid = Scene::Get().AddRoot("Grid").Add<Grid>(GridArea{{0, 0}, {20, 20}});
  GameobjectSequenceData& registry = grid.Object().Add<GameobjectSequenceData>();
  BuildingData& station = Start(5, {10, 10});
  BuildingData& fork = Hang(station, SubStationL1, {0, -1});
  BuildingData& west = Hang(fork, PowerLineL1, {-1, 0});
};

TEST_F(ChainRegistry, ASecondBranchRenumbersTheFirstAndItsRemovalUndoesThat) {
  Hang(west, PowerLineL1, {-1, 0});
  EXPECT_EQ(Branches(), (std::vector{0, 0, 0, 0}));

  BuildingData& east = Hang(fork, PowerLineL1, {1, 0});
  // Station and fork stay on 0. Fork now has two ways on, so west and the pole behind it move from
  // 0 to 1, and east becomes 2.
  EXPECT_EQ(Branches(), (std::vector{0, 0, 1, 1, 2}));
  // Two ways on count as 1 and a single way as 0.
  EXPECT_EQ(fork.myBranches, 1);
  EXPECT_EQ(registry.GetLastElementsForBranchingAndSubSequencing(5, west, 1).size(), 1U);
  // The pole at 10,8 is placed but not registered, so it does not appear in the four numbers
  // expected further down.
  EXPECT_EQ(GetMySubSeqAndBranchValues(Put(PowerLineL1, {10, 8}), registry.dictOfGameobject[5]), 1);

  registry.DeleteIndieElementFromDictGameObjects(east);
  registry.RenumberChain(5);
  EXPECT_EQ(Branches(), (std::vector{0, 0, 0, 0}));
  EXPECT_EQ(fork.myBranches, 0);
  EXPECT_TRUE(RecordOf(fork).hasAdjacent);
  EXPECT_EQ(registry.dictOfGameobjectCoordinates[5].back(), "PowerLine_8,9");
}

TEST_F(ChainRegistry, AConsumerStationCompletesItsOwnBranchAndTheWayBackOnceItHasRisen) {
  const BuildingData& east = Hang(fork, PowerLineL1, {1, 0});
  BuildingData& consumer = Hang(Hang(east, SubStationL1, {1, 0}), ConsumerL1, {0, 1});
  registry.SetAllObjectsInListToChained(consumer);
  const BuildingData& otherStation = Start(6, {18, 18});
  // The second station has risen too but has no consumer, so it must stay incomplete. The consumer
  // in chain 5 has not risen yet, and a second of running must not complete it.
  RecordOf(otherStation).hasInstantiated = true;
  runtime.RunFor(1);
  EXPECT_FALSE(RecordOf(consumer).isChainComplete);

  RecordOf(consumer).hasInstantiated = true;
  runtime.RunFrame();
  for (const auto& member : registry.GetGameobjectSeriesUsingSequence(5)) {
    // West lies on the other branch, off the way from the consumer back to the station, so it
    // alone stays incomplete.
    EXPECT_EQ(RecordOf(*member).isChainComplete, member.Get() != &west) << member->Object().Name();
  }
  EXPECT_FALSE(RecordOf(otherStation).isChainComplete);
}

TEST_F(ChainRegistry, RegisteringTwiceAddsOnceAndSavesAfterTheNameIsIn) {
  std::vector<std::size_t> namesWhenSaved;
  registry.OnDataChangedBlockDict.Subscribe(
      [&] { namesWhenSaved.push_back(registry.dictOfGameobjectCoordinates[5].size()); });
  BuildingData& pole = Hang(west, PowerLineL1, {-1, 0});
  registry.AddSequenceGameobjectDataToDictionary(pole, 5, &west.GetBlock(), Pay::Free);
  // Chain 5 had three names and the pole makes four, so reading 4 at the first event shows that
  // the name went in before the event was raised. The second registration raises the event again
  // but adds nothing.
  EXPECT_EQ(namesWhenSaved, (std::vector<std::size_t>{4, 4}));
  EXPECT_EQ(Branches().size(), 4U);
  EXPECT_EQ(west.Successors(), std::vector{&pole});
}

TEST_F(ChainRegistry, AReloadAddsNothingToWhatIsSaved) {
  // A reloaded building joins the live chain, but the dictionaries meant for saving must stay as
  // they were.
  const BuildingData& reloaded = Start(2, {18, 18}, Pay::Reload);
  registry.AddDataToDictOfGameobjectBuildingTypeForConsumers(Block(), Pay::Reload, ConsumerMineL1);
  EXPECT_EQ(registry.GetLastElement(2), &reloaded);
  EXPECT_FALSE(registry.dictOfGameobjectCoordinates.Contains(2));
  EXPECT_FALSE(registry.dictOfGameobjectBlockData.Contains({18, 18}));
  EXPECT_TRUE(registry.dictOfGameobjectForConsumersWithBuildingTypeEnumAsValue.empty());
}

TEST_F(ChainRegistry, NewChainsAvoidLiveAndSavedNumbers) {
  Start(2, {18, 18}, Pay::Reload);
  registry.dictOfGameobjectCoordinates[3] = {"PowerStation_1,1"};
  // Chain 2 exists live, chain 3 just as saved names, and 5 as both. The number 1 is free as well,
  // so the result is not simply the lowest unused one.
  EXPECT_EQ(registry.UnusedChainNumber(), 4);
  EXPECT_EQ(registry.GetLastElement(-1), nullptr);
}

TEST_F(ChainRegistry, AReplacementKeepsThePlaceAndLinksOfTheOldBuilding) {
  BuildingData& replacement = Put(SubStationL2, {10, 9});
  registry.ReplaceInChain(fork, replacement);
  // The old building goes after its links have been handed over, and the frame lets the removal
  // take effect. Its going must not disturb the links of the replacement.
  fork.Object().Destroy();
  runtime.RunFrame();
  EXPECT_EQ(registry.GetGameobjectSeriesUsingSequence(5)[1].Get(), &replacement);
  EXPECT_EQ(replacement.Predecessor(), &station);
  EXPECT_EQ(replacement.Successors(), std::vector{&west});
  EXPECT_EQ(west.Predecessor(), &replacement);
}

}  // namespace
}  // namespace gridwright
