/*
 * Follows jobs from the order, through warehouse picker, van and countdown, to the finished
 * building, and checks what is charged and when. Money and material are taken when the work is
 * done, not when it is ordered, so many tests change the town or the bank in between and expect
 * the job to be judged again. WaitForCountdown stops in the middle of a job and
 * WaitUntilVansAreHome runs it to its end, so the order of these calls decides what a check sees.
 */
#include "construction/menu/object_selectors.h"
#include "construction/taps/grid_click_detector.h"
#include "interface/canvases/block_canvases.h"
#include "interface/canvases/gmsk_canvas.h"
#include "interface/canvases/object_pool_new.h"
#include "interface/jobs/countdown.h"
#include "interface/messages/dialogues_data.h"
#include "platform/controls/widgets/button.h"
#include "state/blocks/grid.h"
#include "support/job_town.h"

namespace gridwright {
namespace {

using enum BuildingType;

class Jobs : public JobTown {
 public:
  // For cells where a canvas has to exist; the pool test uses TryBelow instead, as it expects to
  // find none at some point.
  static GmskCanvas& CanvasAt(GridCoordinate cell) {
    return Player::BlockAt(cell).Object().GetBelow<GmskCanvas>();
  }
};

TEST_F(Jobs, PaidPoleGoesUpOnItsOwnBlockAfterTheSelectionChanges) {
  player.Order(PowerLineL1, freeStrip, Pay::Money);
  // While the van is under way another type is chosen and another plot tapped. The running job
  // must keep its own type and block, and the second canvas must still be open at the end.
  player.Choose(ConsumerHotelL1);
  player.Tap(freePlot);
  WaitForCountdown(freeStrip);
  EXPECT_EQ(Player::BlockAt(freeStrip).Object().GetBelow<Timer>().label->Text(), "04");

  // Frames are saved whole, so none may end with the job half done.
  player.afterEachFrame = [] {
    // Money, material, building and timer must all change within the same frame. An assertion that
    // fails here leaves this function and not the test.
    const bool isBuilt = Player::BuildingAt(freeStrip) != Null;
    ASSERT_EQ(Money() < fullBank, isBuilt);
    ASSERT_EQ(Material() < fullStock, isBuilt);
    ASSERT_NE(RecordAt(freeStrip).isTimerActive, isBuilt);
  };
  player.WaitUntilVansAreHome();
  EXPECT_EQ(Player::BuildingAt(freeStrip), PowerLineL1);
  EXPECT_EQ(Player::BuildingAt(freePlot), Null);
  EXPECT_EQ(Money(), fullBank - PriceOf(PowerLineL1));
  EXPECT_EQ(Material(), fullStock - GetStockRequired(PowerLineL1));
  EXPECT_EQ(Find<ObjectSelectors>().SelectedBuilding(), ConsumerHotelL1);
  EXPECT_TRUE(CanvasAt(freePlot).IsOpen());
}

TEST_F(Jobs, BalanceIsTestedAgainstTheExactPriceAndASecondPressDoesNothing) {
  Job job = Job::Build(Player::BlockAt(freePlot), WareHouseL1);
  // The label rounds 1,234,567 to 1.23M, so a test against the shown amount would differ from one
  // against the exact price.
  job.moneyPrice = 1'234'567;
  player.LookAt(freePlot);
  InstantiateGmskCanvas(job);
  GmskCanvas& canvas = CanvasAt(freePlot);
  EXPECT_EQ(canvas.moneyCost->Text(), "1.23M");

  // One short must be refused with the canvas left open; the exact amount, set further down, must
  // be accepted.
  SetMoney(job.moneyPrice - 1);
  player.Press("Game Money");
  EXPECT_TRUE(canvas.IsOpen());
  ExpectMessage(DialoguesData::Get().lowGameMoneyBalanceText);

  SetMoney(job.moneyPrice);
  const int keys = SpecialTokenBank::Get().balance;
  player.Press("Game Money");
  // These calls stand in for further presses after the job has started. Neither may charge again
  // or switch the payment to keys.
  canvas.CreateBuildingSlow();
  canvas.CreateBuildingFast();
  player.WaitUntilVansAreHome();
  // The job's own price decides whether the press is accepted, but the amount taken at the end is
  // the listed price of the building.
  EXPECT_EQ(Money(), job.moneyPrice - PriceOf(WareHouseL1));
  EXPECT_EQ(SpecialTokenBank::Get().balance, keys);
}

TEST_F(Jobs, RefusedBuildTakesNothingSendsTheVanHomeAndSaysWhy) {
  player.Order(ConsumerHotelL1, freePlot, Pay::Money);
  WaitForCountdown(freePlot);
  // A consumer set up near the plot during the countdown makes the build illegal, though it was
  // allowed when ordered.
  Place(ConsumerMineL1, {3, 0});
  ExpectMessage(RefusalText(Refusal::BesideStationOrConsumer));
  player.WaitUntilVansAreHome();
  EXPECT_EQ(Player::BuildingAt(freePlot), Null);
  EXPECT_EQ(Money(), fullBank);
  EXPECT_EQ(Material(), fullStock);
  ExpectAtRest(freePlot);
}

TEST_F(Jobs, WorkThatCanNoLongerBePaidForChangesNothing) {
  Player::HealthAt(pole).SetHealth(0);
  player.Repair(pole, Pay::Money);
  SetMoney(1);
  player.WaitUntilVansAreHome();
  EXPECT_FALSE(Player::HealthAt(pole).IsHealthy());
  ExpectAtRest(pole);

  // The pole has to be whole again first, since a broken building in the chain keeps the power
  // station from being upgraded.
  Player::HealthAt(pole).Repair(Pay::Free);
  SetMoney(fullBank);
  player.Upgrade(powerStation, Pay::Money);
  WaitForCountdown(powerStation);
  SetMoney(1);
  player.WaitUntilVansAreHome();
  EXPECT_EQ(Player::BuildingAt(powerStation), PowerStationL1);
  EXPECT_EQ(Material(), fullStock);
  ExpectAtRest(powerStation);
  ExpectAtRest(pole);
}

TEST_F(Jobs, UpgradeCostsTheWholeChainsPriceMaterialAndTime) {
  int price = 0;
  int material = 0;
  int seconds = 0;
  for (const BuildingType type :
       {PowerStationL1, SubStationL1, PowerLineL1, SubStationL1, ConsumerL1}) {
    // The price is that of the type each building turns into, while material and time are looked
    // up for the type it is now. The chain holds two sub-stations, so that type is counted twice.
    price += PriceOf(UpgradedType(type));
    material += GetStockRequired(type);
    seconds += GetWaitTime(type);
  }
  player.Upgrade(powerStation, Pay::Money);
  // The pole was not tapped, but the whole chain is reserved as soon as the upgrade is ordered.
  EXPECT_TRUE(RecordAt(pole).isBusy);
  WaitForCountdown(powerStation);
  EXPECT_EQ(RecordAt(powerStation).instWaitTimer, seconds);
  player.WaitUntilVansAreHome();
  EXPECT_EQ(Player::BuildingAt(pole), PowerLineL2);
  EXPECT_EQ(Money(), fullBank - price);
  EXPECT_EQ(Material(), fullStock - material);
  ExpectAtRest(pole);
}

TEST_F(Jobs, UpgradeIsRefusedIfTheChainGrowsWhileThePickerIsOpen) {
  player.OpenActions(powerStation);
  player.Press("Upgrade");
  player.PressPay(powerStation, Pay::Keys);
  // The chain grows after the payment is chosen and before the warehouse is, so the cost offered
  // no longer covers all of it.
  Place(PowerLineL1, freeStrip);
  player.PickWarehouse();
  ExpectMessage(RefusalText(Refusal::ChainChanged));
  ExpectAtRest(powerStation);
}

TEST_F(Jobs, MaintenanceIsHonouredWhenHealthLeavesTheBandMeanwhile) {
  Player::HealthAt(pole).SetHealth(300);
  player.Repair(pole, Pay::Money);
  // Health 300 allows maintenance and 100 does not, yet the job goes on and costs half the price,
  // as agreed when it was ordered.
  Player::HealthAt(pole).SetHealth(100);
  player.WaitUntilVansAreHome();
  EXPECT_GT(Player::HealthAt(pole).GetHealth(), 990);
  EXPECT_EQ(Money(), fullBank - PriceOf(PowerLineL1) / 2);
}

TEST_F(Jobs, OpenPickerIgnoresOtherTapsAndCancelCostsNothing) {
  player.Offer(PowerLineL1, freeStrip);
  player.PressPay(freeStrip, Pay::Money);
  player.WaitForPicker();
  // The taps go straight to the detector, past whatever the picker covers on screen, and must not
  // open a second canvas.
  Find<GridClickDetector>().Tap(Player::BlockAt(freeStrip));
  Find<GridClickDetector>().Tap(Player::BlockAt({5, 0}));
  EXPECT_EQ(FindAll<GmskCanvas>().size(), 1);

  player.Press("Cancel");
  player.Wait(0.1);
  EXPECT_FALSE(IsPickerOpen());
  EXPECT_EQ(Money(), fullBank);
  ExpectAtRest(freeStrip);
}

TEST_F(Jobs, WithoutAWarehouseInRangeThePlayerIsTold) {
  player.Remove(warehouse);
  player.Offer(PowerLineL1, freeStrip);
  player.PressPay(freeStrip, Pay::Money);
  ExpectMessage(DialoguesData::Get().noWarehouseFoundNearByText);
  ExpectAtRest(freeStrip);
}

TEST_F(Jobs, PoolRefusesOneJobTooManyAndItsCanvasesComeBackAsNew) {
  // A canvas for clearing trees has its keys button switched off. The loop below checks that this
  // state does not carry over to canvases used for building.
  InstantiateGmskCanvas(Player::BlockAt({5, 0}), Null);
  EXPECT_EQ(CanvasAt({5, 0}).canvasTitle->Text(), "Clean");
  EXPECT_FALSE(CanvasAt({5, 0}).specialKeysButton->IsLive());

  int running = 0;
  for (IndividualBlock* block : Find<Grid>().Blocks()) {
    const Block& ground = block->thisBlockData;
    if (!ground.isBuildingBlock || ground.isTrees || ground.coordinates.y < 6) continue;
    InstantiateGmskCanvas(*block, WareHouseL1);
    auto* const canvas = block->Object().TryBelow<GmskCanvas>();
    // No canvas on the block means that the pool has refused, which is the expected way out of the
    // loop.
    if (canvas == nullptr) break;
    EXPECT_TRUE(canvas->specialKeysButton->IsLive());
    // Starting the job keeps the canvas in use, so the next block needs another one from the pool.
    canvas->CreateBuildingSlow();
    ++running;
  }
  // The full number must be reached, so the canvas opened on {5, 0} may not still hold a place.
  EXPECT_EQ(running, ObjectPoolNew::canvasesOfEachKind);
  ExpectMessage("All your crews are at work. Try again when a job is done.");

  player.WaitUntilVansAreHome();
  player.ClearTrees({5, 0});
}

}  // namespace
}  // namespace gridwright
