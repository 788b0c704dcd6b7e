/*
 * Builds towns, ends the launch and checks what another launch on the same FakeDisk brings back.
 * The first test tangles chains at random over several runs, and the second looks at which records
 * are saved. The SavedTown tests start from a town that the fixture built and saved, and cover its
 * health and stock, taps during loading, lost files and entries that cannot be rebuilt. Links are
 * compared as the text of DescribeLinks(), noted before the launch ends.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "construction/removal/delete_building_handler.h"
#include "construction/taps/grid_click_detector.h"
#include "flow/reload/loading_screen_manager.h"
#include "network/stock/stock_holder.h"
#include "platform/drawing/camera.h"
#include "state/blocks/grid_area.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/saves/files/save_files.h"
#include "support/bare_launch.h"
#include "support/town.h"

namespace gridwright {
namespace {

using enum BuildingType;

// Electric ground with a few plots in it, on which lines can run side by side and double back.
constexpr GridArea field{{3, -1}, {8, 4}};
// The first two take the power stations; the others are left to the random moves.
constexpr GridCoordinate plots[] = {{3, 1}, {8, 2}, {5, 4}, {6, -1}};

// Called in each launch before the town stands, so that the saved buildings find the ground they
// were placed on.
void LayOutField() {
  for (std::size_t index = 0; index < field.CellCount(); ++index) {
    const GridCoordinate cell = field.CellAt(index);
    const bool isPlot = std::ranges::count(plots, cell) != 0;
    Block& record = RecordAt(cell);
    record.isTrees = false;
    record.isElecBlock = !isPlot;
    record.isBuildingBlock = isPlot;
  }
}

void BuildAndRemoveAtRandom(std::mt19937& dice) {
  // Repeats are weights: three of the seven entries are power lines, so a line is drawn about
  // three times in seven.
  constexpr BuildingType types[] = {PowerLineL1,  PowerLineL1,    PowerLineL1, SubStationL1,
                                    SubStationL1, ConsumerMineL1, ConsumerL1};
  // In later runs a station may already stand here, so this only tries.
  for (const GridCoordinate plot : {plots[0], plots[1]}) TryToPlace({PowerStationL1, plot});
  for (int move = 0; move < 600; ++move) {
    const GridCoordinate cell = field.CellAt(dice() % field.CellCount());
    // An empty cell gets a try at building. On a taken one, a building whose subSequenceOfBuilding
    // is 0 is left alone, and any other is removed about once in twelve hits, so the field fills
    // faster than it empties.
    const BuildingData* const standing = Player::BlockAt(cell).NetworkBuilding();
    if (standing == nullptr) {
      TryToPlace({types[dice() % std::size(types)], cell});
    } else if (standing->subSequenceOfBuilding != 0 && dice() % 12 == 0) {
      Find<DeleteBuildingHandler>().ProcessDeletionInitiation(Player::BlockAt(cell));
    }
  }
}

TEST(Reload, BringsBackEveryLinkOfTangledChains) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    // The dice live through all four runs, so each run makes new moves, while the seed alone is
    // enough to repeat a failure.
    std::mt19937 dice(seed);
    FakeDisk disk;
    std::map<std::string, std::string> links;
    // The first run has nothing to compare. Each later one checks the links and then tangles them
    // further, so the last loads a town already rebuilt twice.
    for (int run = 0; run < 4; ++run) {
      BareLaunch launch(disk);
      LayOutField();
      launch.RunUntilTheTownStands();
      if (run > 0) {
        ASSERT_EQ(DescribeLinks(), links) << "seed " << seed;
      }
      BuildAndRemoveAtRandom(dice);
      // Lets the last moves be saved before the links are noted and the launch ends.
      launch.RunFrame();
      links = DescribeLinks();
    }
    // Guards against moves that were nearly all refused, which would leave too little to compare.
    EXPECT_GT(links.size(), 20U);
  }
}

TEST(Reload, NeedsARecordOnlyOfNetworkBuildingsAndOfDoubtfulPredecessors) {
  Player player(StarterTown());
  PlaceForkedChain();
  const GridCoordinate betweenSubStations{2, -1};
  Place({{PowerLineL1, betweenSubStations}, {ConsumerHotelL1, {4, 2}}});
  Find<DeleteBuildingHandler>().ProcessDeletionInitiation(Player::BlockAt({7, 0}));
  player.NextFrame();

  const BlockMap blocks = *SaveDataDictionary::LoadData();
  EXPECT_EQ(blocks.size(), DescribeLinks().size());
  for (const auto& [key, record] : blocks) {
    // Without the chain lists, the new pole could also be taken for what feeds its other neighbour.
    const bool isDoubtful = key.Cell() == betweenSubStations || key.Cell() == GridCoordinate{3, -1};
    EXPECT_EQ(record.ToBlock().isDataAdded, isDoubtful) << BlockName(key.Cell());
  }
}

// The first layout and a forked chain, with a worn pole and an enlarged warehouse.
class SavedTown : public testing::Test {
 protected:
  // The launch ends with the constructor, so a test finds the town on the disk and no game
  // running.
  SavedTown() {
    BareLaunch launch(disk);
    launch.RunUntilTheTownStands();
    PlaceForkedChain();
    Place({{PowerLineL1, {2, -1}}});
    Player::HealthAt({4, -1}).SetHealth(400);
    Player::StockAt({0, 2}).AddToTotalCapacity(777);
    Player::StockAt({0, 2}).AddToCurrentStockProperty(33);
    launch.RunFor(0.5);
    links = DescribeLinks();
  }

  FakeDisk disk;
  std::map<std::string, std::string> links;
};

TEST_F(SavedTown, ComesBackWithItsHealthStockAndClearings) {
  {
    // A quit half way through the rebuilding must not cost the other half.
    BareLaunch launch(disk);
    while (FindAll<BuildingData>().size() < 4) launch.RunFrame();
  }
  BareLaunch launch(disk);
  launch.RunUntilTheTownStands();
  EXPECT_EQ(DescribeLinks(), links);
  EXPECT_EQ(Player::BlockAt({3, 0}).Building()->Name(), "Hotel_3,0");
  EXPECT_EQ(Player::HealthAt({4, -1}).GetHealth(), 400);
  // Both amounts are just what the fixture added, so a reload that added them twice or fell back
  // to the starting values would show.
  EXPECT_EQ(Player::StockAt({0, 2}).totalCapacity, 777);
  EXPECT_EQ(Player::StockAt({0, 2}).currentStock, 33);
  EXPECT_FALSE(RecordAt({5, 0}).isTrees);
  EXPECT_TRUE(RecordAt({8, 0}).isTrees);
}

TEST_F(SavedTown, TakesNoFingerUntilItStandsAndItsOverlayGoesTwoAndAHalfSecondsLater) {
  BareLaunch launch(disk);
  while (FindAll<BuildingData>().empty()) launch.RunFrame();
  auto& router = Find<GridClickDetector>();
  // The same point is tapped before and after the town stands, so a changed result comes from the
  // loading and not from the place.
  const Vec2 ground = MainCamera().WorldToScreen({0, 0, -20});
  router.DetectClick(ground);
  EXPECT_EQ(router.blockCurrent, nullptr);

  launch.RunUntilTheTownStands();
  router.DetectClick(ground);
  EXPECT_NE(router.blockCurrent, nullptr);
  // Together with the 0.3 below this makes 2.7 seconds, which brackets the two and a half.
  launch.RunFor(2.4);
  EXPECT_NE(TryFind<LoadingScreenManager>(), nullptr);
  launch.RunFor(0.3);
  EXPECT_EQ(TryFind<LoadingScreenManager>(), nullptr);
}

TEST_F(SavedTown, KeepsEveryBuildingWhicheverFileIsLost) {
  // Cuts off the chain number, which may change when the chain lists are lost: "chain 1 branch 0
  // ..." becomes "branch 0 ...". A text without "branch" would be emptied whole.
  const auto predecessors = [](std::map<std::string, std::string> town) {
    for (auto& [name, text] : town) text.erase(0, text.find("branch"));
    return town;
  };
  for (const auto& [name, bytes] : disk.files.contents) {
    SCOPED_TRACE(name);
    FakeDisk damaged;
    damaged.files.contents = disk.files.contents;
    damaged.files.contents.erase(name);
    // The second launch reads what the first one saved after the loss, so the recovery has to
    // last.
    for (int again = 0; again < 2; ++again) {
      BareLaunch launch(damaged);
      launch.RunUntilTheTownStands();
      launch.RunFor(2.7);
      EXPECT_EQ(TryFind<LoadingScreenManager>(), nullptr);
      EXPECT_EQ(predecessors(DescribeLinks()), predecessors(links));
    }
  }
}

TEST_F(SavedTown, KeepsInItsFilesWhatCannotBeRebuiltAndDropsWhatIsNoBuilding) {
  {
    BareLaunch launch(disk);
    launch.RunUntilTheTownStands();
    auto& registry = Find<GameobjectSequenceData>();
    registry.dictOfGameobjectCoordinates[9] = {"PowerStation_500,500", "nonsense", "Hotel_2,2",
                                               "PowerLine_4,3", "SubStation_-1,-1"};
    registry.dictOfGameobjectForConsumersWithBuildingTypeEnumAsValue.Set({0, -2}, 28);
    // The lists were changed directly, so the events are raised by hand to have them saved in the
    // next frame.
    registry.OnDataChangedBlockDict.Raise();
    registry.OnDataChangedConsumerDict.Raise();
    launch.RunFrame();
  }
  // What cannot be rebuilt must outlive a load and a save, not merely lie untouched since the
  // first launch.
  for (int again = 0; again < 2; ++again) {
    BareLaunch launch(disk);
    launch.RunUntilTheTownStands();
    EXPECT_EQ(DescribeLinks(), links);
    // The substation stands in another chain.
    EXPECT_THAT(*SaveDataDictionary3::LoadData()->Find(9),
                testing::ElementsAre("PowerStation_500,500", "PowerLine_4,3"));
    EXPECT_THAT(SaveDataDictionary6::LoadData()->Find({0, -2}), testing::Pointee(28));
  }
}

}  // namespace
}  // namespace gridwright
