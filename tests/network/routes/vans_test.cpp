/*
 * Checks the routes of delivery vans, their trips out and back, and the picker that offers
 * warehouses for a job. A search yields a list of blocks from the site to the warehouse; the van
 * drives it from the far end, waits at the site until it is released, and returns. Tests steer all
 * this through the road and warehouse flags of single blocks, so many situations need no real
 * building.
 */
#include "interface/canvases/block_canvases.h"
#include "network/picker/warehouse_picker.h"
#include "network/routes/warehouse_range.h"
#include "platform/controls/widgets/button.h"
#include "state/blocks/grid.h"
#include "support/job_town.h"

namespace gridwright {
namespace {

using enum BuildingType;
using Cells = std::vector<GridCoordinate>;
using testing::ElementsAre;

Cells CellsOf(const Route& blocks) {
  Cells cells;
  for (const IndividualBlock* block : blocks) cells.push_back(block->Coordinates());
  return cells;
}

class Vans : public JobTown {
 public:
  // The only road from the starter warehouse.
  static constexpr GridCoordinate lane{-1, 2};
  static constexpr GridCoordinate driveway{0, 3};

  static void CutOffTheWarehouse() { RecordAt(lane).isRoad = RecordAt(driveway).isRoad = false; }

  // Runs the search as a routine on the grid and lets game time pass until it ends. The finder is
  // a local that the routine works on, so it must stay in scope until the search has stopped.
  Route RouteBetween(GridCoordinate site, GridCoordinate destination) {
    PathFinder finder;
    const RoutineHandle search = Find<Grid>().Run(
        finder.FindRouteBetweenTwoBuildings(&Player::BlockAt(site), &Player::BlockAt(destination)));
    player.WaitUntil([&] { return !search.IsRunning(); }, "the search to end");
    return finder.GetListOfPathBlocks();
  }
};

TEST_F(Vans, RoutesAreShortestAndKeepOffTheStripOfAnElectricSite) {
  EXPECT_EQ(CellsOf(RouteBetween({1, 2}, warehouse)), (Cells{{1, 2}, warehouse}));
  // A plot is left through the strip beside it.
  EXPECT_EQ(CellsOf(RouteBetween({2, 2}, warehouse)),
            (Cells{{2, 2}, {2, 3}, {2, 4}, {1, 4}, {0, 4}, driveway, warehouse}));
  // The driveway is a road, but not for the electric block beside it.
  EXPECT_THAT(CellsOf(RouteBetween({1, 3}, warehouse)),
              testing::AllOf(testing::Contains(lane), testing::Not(testing::Contains(driveway))));
  // The list includes both ends, so a route from a cell to itself has one entry. An empty list
  // therefore means that no route exists.
  EXPECT_THAT(CellsOf(RouteBetween(warehouse, warehouse)), ElementsAre(warehouse));

  CutOffTheWarehouse();
  EXPECT_THAT(RouteBetween(freePlot, warehouse), testing::IsEmpty());
}

TEST_F(Vans, OfTwoEqualRoutesTakeTheOneThroughFewerBuildings) {
  constexpr GridCoordinate from{5, 2};
  constexpr GridCoordinate plot{4, 2};
  constexpr GridCoordinate openGround{5, 1};
  constexpr GridCoordinate to{4, 1};
  for (const GridCoordinate cell : {plot, openGround, to}) RecordAt(cell).isRoad = true;
  EXPECT_THAT(CellsOf(RouteBetween(from, to)), ElementsAre(from, plot, to));
  // Both ways from (5,2) to (4,1) have three cells, so length cannot decide between them. A
  // building on the plot tips the choice to the open ground.
  Place(WareHouseL1, plot);
  EXPECT_THAT(CellsOf(RouteBetween(from, to)), ElementsAre(from, openGround, to));

  // A longer way is never taken to avoid one.
  RecordAt(openGround).isRoad = false;
  EXPECT_THAT(CellsOf(RouteBetween(from, to)), ElementsAre(from, plot, to));
}

TEST_F(Vans, RangeIsTwentyBlocksEachWayAndListsByColumnThenRow) {
  // Takes the starter warehouse out of the result. The search goes by this flag, so the cells
  // below need no buildings. Column 24 is still in range and column 25 is not; in column 1, row -5
  // comes before row 5.
  RecordAt(warehouse).hasWarehouse = false;
  for (const GridCoordinate cell : Cells{{24, 20}, {25, 0}, {4, -21}, {1, 5}, {1, -5}, {0, 20}}) {
    RecordAt(cell).hasWarehouse = true;
  }
  EXPECT_EQ(CellsOf(BuildingToWareHouseDataCalculator{}.FindMyWarehouseNeighboursInRangeTimeManaged(
                Player::BlockAt(freePlot))),
            (Cells{{0, 20}, {1, -5}, {1, 5}, {24, 20}}));
}

TEST_F(Vans, TakeASecondABlockAndWaitAtTheSiteDespiteAReleaseGivenAtHome) {
  const Route route = RouteBetween({2, 2}, warehouse);
  // Given before departure, this release must not count for the coming trip, or the van would turn
  // round as soon as it arrived.
  Garage().Van().isVehiclePurposeFulfilled = true;
  const double sentAt = player.SecondsPlayed();
  Garage().SendVehicle(route);
  player.WaitUntil([] { return Garage().vehicleReachedDestination; }, "the van");
  // One second for each block: the seven cells of this route take about seven seconds.
  EXPECT_NEAR(player.SecondsPlayed() - sentAt, route.size(), 0.5);

  player.Wait(30);
  EXPECT_EQ(Garage().Van().Object().Position(), route.front()->Object().Position());
  EXPECT_TRUE(Player::StockAt(warehouse).IfIsWarehouseBusy());

  // Sent again at once, the van must not lose its flags to the end of the last trip.
  Garage().Van().isVehiclePurposeFulfilled = true;
  player.WaitUntil([] { return Garage().vehicleCameBack; }, "the van's return");
  Garage().SendVehicle(route);
  player.Wait(1);
  EXPECT_TRUE(Garage().vehicleSent);
}

TEST_F(Vans, GetHomeWhenTheRoadIsCutBehindThem) {
  player.Order(PowerLineL1, freeStrip, Pay::Keys);
  // The road goes while the van is out. A new search would now find nothing, so the van's return
  // must not depend on one.
  CutOffTheWarehouse();
  player.WaitUntilVansAreHome();
  EXPECT_EQ(Player::BuildingAt(freeStrip), PowerLineL1);
  ExpectAtRest(freeStrip);
}

TEST_F(Vans, LeaveEveryRoadFlagAsItWas) {
  const auto roads = [] {
    Cells cells;
    for (const IndividualBlock* block : Find<Grid>().Blocks()) {
      if (block->thisBlockData.isRoad) cells.push_back(block->Coordinates());
    }
    return cells;
  };
  const Cells before = roads();
  player.Order(PowerLineL1, freeStrip, Pay::Money);
  WaitForCountdown(freeStrip);
  // Compared while the job is under way as well as after it, so that a flag changed for the trip
  // and put back later would also be noticed.
  EXPECT_EQ(roads(), before);
  player.WaitUntilVansAreHome();
  EXPECT_EQ(roads(), before);
}

TEST_F(Vans, PickerGreysWarehousesThatAreUnreachableShortOrBusy) {
  for (const int x : {2, 4, 6}) Place(WareHouseL1, {x, 2});
  const int need = GetStockRequired(ConsumerHotelL1);
  CutOffTheWarehouse();
  // Leaves this warehouse with need - 1, one short of the job, while the one at (6,2) keeps
  // exactly need. With the starter cut off and (4,2) busy, only the last of the four entries can
  // be used.
  Player::StockAt({2, 2}).SubFromCurrentStockProperty(fullStock - need + 1);
  Player::StockAt({4, 2}).SetIsWarehouseBusy(true);
  Player::StockAt({6, 2}).SubFromCurrentStockProperty(fullStock - need);

  player.Offer(ConsumerHotelL1, freePlot);
  player.PressPay(freePlot, Pay::Keys);
  WarehouseListCanvasScript& picker = player.WaitForPicker();
  std::vector<bool> usable;
  for (const auto& entry : picker.Entries()) usable.push_back(entry->thisButton->interactable);
  EXPECT_THAT(usable, ElementsAre(false, false, false, true));
  EXPECT_EQ(picker.Entries()[0]->distanceLabel->Text(), "No road");
  player.Wait(3);
  player.Picture("greyed");
  player.RequireTidyScreen();
  EXPECT_EQ(picker.promptText->Text(), "Choose the best suited warehouse according to you needs");

  // The stock is tested again at the last moment.
  player.Press(*picker.Entries()[3]->thisButton);
  player.Picture("chosen");
  // Takes one unit after the choice was made, so the order is refused and the picker stays open.
  // Once the unit is back, the same button places the order and uses up the stock.
  Player::StockAt({6, 2}).SubFromCurrentStockProperty(1);
  player.Press(*picker.buildORupgeadeButton);
  EXPECT_TRUE(IsPickerOpen());
  Player::StockAt({6, 2}).AddToCurrentStockProperty(1);
  player.Press(*picker.buildORupgeadeButton);
  player.WaitUntilVansAreHome();
  EXPECT_EQ(Player::StockAt({6, 2}).currentStock, 0);
}

}  // namespace
}  // namespace gridwright
