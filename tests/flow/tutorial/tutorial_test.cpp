/*
 * Puts the guided tutorial and the later overload lesson into awkward situations and checks what
 * the guide says, which step is saved and what becomes of the town. A test usually arranges the
 * town, resumes at a chosen step, then follows the guide or lets time pass. The pupil's list of
 * heard lines is the main evidence, so many checks depend on how often a line was typed out to its
 * end.
 */
#include <gmock/gmock.h>

#include "construction/taps/grid_click_detector.h"
#include "flow/tutorial/finger_touch_animator.h"
#include "flow/tutorial/guide.h"
#include "flow/tutorial/lesson_cells.h"
#include "flow/tutorial/pupil.h"
#include "flow/tutorial/slider_finger.h"
#include "interface/jobs/job.h"
#include "interface/messages/dialogues_data.h"
#include "interface/prompts/rank_upgrate_prompt_handler.h"
#include "network/health/health_building.h"
#include "network/stock/stock_holder.h"
#include "platform/controls/layout/canvas.h"
#include "state/economy/banks.h"
#include "state/status/live_process_data_checker.h"
#include "support/town.h"

namespace gridwright {
namespace {

using enum BuildingType;
using enum TutorialProgress;
using namespace lesson_cells;
using testing::ElementsAre;
using testing::StartsWith;

bool IsTutorialRunning() { return LiveProcessDataChecker::Get().tutorialRunning; }

// Gives exactly the keys and material that one upgrade takes, reckoned from the building standing
// now. Call it anew before each further upgrade.
void SupplyTheUpgrade() {
  const Job upgrade = Job::Upgrade(Player::BlockAt(powerStation));
  SpecialTokenBank::Get().Add(upgrade.keysPrice);
  Player::StockAt(warehouse).AddToCurrentStockProperty(upgrade.material);
}

// Adds a second branch to the repaired town, which overloads the power station. The hotel is
// placed before the ConsumerL1 that goes on the same cell.
void PlaceOverload() {
  RepairEverything();
  Place({{ConsumerHotelL1, {3, 0}},
         {PowerLineL1, {2, -1}},
         {SubStationL1, {3, -1}},
         {ConsumerL1, {3, 0}}});
}

TEST(Tutorial, OpensWithEveryLineInItsTurnAndTheNameAsItWasWritten) {
  Pupil player;
  Preferences::Get().SetString("username", "<b>Al</b><size=400>");
  ShowMessage("An alert that is still being typed when the guide wants to begin his greeting");
  player.OpenActions(subStation1);
  EXPECT_FALSE(player.CanPress("Delete"));
  player.Press("Close");

  // The list fixes both order and number. The alert is absent from it, so it was cut off before
  // its end, and the tags in the name are heard as plain characters.
  player.FollowUntilHeard("Repair all");
  EXPECT_THAT(
      player.heard,
      ElementsAre("Hello <b>Al</b><size=400>, Welcome to the city", StartsWith("Tobrin here"),
                  StartsWith("The current powersupply"), "Click on the Power House building",
                  "Now, Click on the Actions button", "Click on the Repair button",
                  "Finally, Click on the Gems button", StartsWith("Great Work!"),
                  "Repair all the buildings as you repaired the Power Station"));
}

TEST(Tutorial, GoesBackAMoveAfterAClosedCanvasAnotherBlockOrARefusedPayment) {
  Pupil player;
  player.FollowUntilHeard("Finally");
  player.Press("Close");
  player.WaitToHear("Click on the Power House");
  // Tapping another block is the second way of straying; the guide must still bring the player
  // back to the repair.
  player.Tap(powerLine);
  player.FollowTo(PowerStationRepaired);

  player.FollowUntilHeard("Now click on the Game Money");
  // The exchange empties the bank and keeps the sum, so the payment is refused. The step must stay
  // where it is and the guide must repeat his line until the money is returned below.
  const int money = std::exchange(GameMoneyBank::Get().balance, 0);
  player.Press("Game Money");
  player.Wait(20);
  EXPECT_EQ(SavedTutorialStep(), RewardCollected);
  EXPECT_EQ(player.heard.back(), "Now click on the Game Money Button");
  GameMoneyBank::Get().Add(money);

  player.FollowUntilHeard("You can add Building Material");
  player.CloseStockPanel();
  player.WaitToHear("Now click on the Warehouse");
  player.FollowUntilHeard("Upon clicking");
  player.Press("Cancel");
  player.WaitToHear("Now click on the block");
  player.FollowTo(ConsumerBuildingInstantiated);
  EXPECT_EQ(Player::BuildingAt(newConsumer), ConsumerHotelL1);
}

TEST(Tutorial, AFingerOnTheGuidesBoxWhileHeTalksStaysOffTheTownBehindIt) {
  Pupil player;
  const auto& line = Find<DialogueBoxHandler>();
  const auto& router = Find<GridClickDetector>();
  // Each part is tapped while a line is being typed. The router must have no current block
  // afterwards, which shows that the tap did not reach the grid.
  for (const char* part : {"Card", "Guide"}) {
    player.WaitUntil([&] { return line.IsTyping(); }, "the guide to talk");
    player.TapAt(line.box->FindChild(part)->Get<ui::Frame>().ScreenRect().Centre());
    EXPECT_EQ(router.blockCurrent, nullptr) << part;
    EXPECT_FALSE(player.Sees("Reach a higher rank")) << part;
  }
}

TEST(Tutorial, HoldsItsLinesBackWhileARankPromptIsUp) {
  Pupil player;
  player.WaitToHear("Hello");
  Find<RankUpgratePromptHandler>().Show(RankChange::Promotion);
  player.Wait(30);
  // Thirty seconds pass with nothing new said. The line held back must then come exactly once,
  // neither lost nor repeated.
  EXPECT_THAT(player.heard, ElementsAre(StartsWith("Hello")));
  player.FollowTo(PowerStationRepaired);
  EXPECT_EQ(player.TimesHeard("Tobrin here"), 1);
}

TEST(Tutorial, TellsHowToRefuelOrRepairWhenTheFirstRewardCannotCome) {
  Pupil player;
  RepairEverything();
  player.Wait(2);
  auto& coal = Player::StockAt(powerStation);
  // Taking away its own amount leaves the coal at zero. With the power line broken as well, both
  // obstacles stand in the way of the reward, and each hint is expected once.
  coal.SubFromCurrentStockProperty(coal.currentStock);
  Player::HealthAt(powerLine).SetHealth(0);
  player.ResumeAt(SubStation2Repaired);
  player.FollowTo(RewardCollected);
  EXPECT_EQ(player.TimesHeard(errands::repairHint), 1);
  EXPECT_EQ(player.TimesHeard(DialoguesData::Get().powerStationNotSufficientStockText), 1);
  EXPECT_EQ(player.TimesHeard("Click on the collect reward button"), 1);
}

TEST(Tutorial, PassesWhatAnotherBuildingOnALessonCellHasMadeImpossible) {
  // Each round starts afresh with one building in the way of a later lesson. The guide has to pass
  // over that lesson and still reach the end.
  for (const auto& [type, cell] : {std::pair{WareHouseL1, newConsumer},
                                   {ConsumerMineL1, newPowerStation},
                                   {PowerStationL1, {-5, 0}}}) {
    SCOPED_TRACE(BuildingName(type, cell));
    Pupil player;
    Place({{type, cell}});
    // The warehouse is empty too, so he has to send the player there first.
    player.ResumeAt(BuildingDetailsTaught);
    FollowTheGuide(player);
    EXPECT_EQ(player.TimesHeard("Bravo"), 0);
  }
}

TEST(Tutorial, ScrollsALongPickerListToTheWarehouseHeOutlines) {
  Pupil player;
  // Five more warehouses lengthen the list, so the stocked one has to be scrolled to before it can
  // be picked.
  for (const int x : {-13, -11, -9, -7, -5}) Place({{WareHouseL1, {x, 2}}});
  Player::StockAt(warehouse).AddToCurrentStockProperty(errands::delivery);
  player.ResumeAt(BuildingDetailsTaught);
  player.FollowTo(ConsumerBuildingInstantiated);
  EXPECT_EQ(Player::BuildingAt(newConsumer), ConsumerHotelL1);
}

TEST(Tutorial, CarriesOnWithoutTheBuildingsOfTheFirstLayout) {
  Pupil player;
  // Delete cannot be pressed while the tutorial runs, as the first test shows, so the flag is
  // lowered before the removal.
  LiveProcessDataChecker::Get().tutorialRunning = false;
  player.Remove(powerStation);
  player.ResumeAt(Start);
  FollowTheGuide(player);
  EXPECT_TRUE(Player::HealthAt(newConsumer).IsCurrentFlowing());
}

TEST(Tutorial, TakesNoPointForABrokenDarkOrOverloadedTownUntilItIsOver) {
  Pupil player;
  PlaceOverload();
  Player::HealthAt(powerLine).SetHealth(0);
  // There must be points to lose, or the check for the End step could not see a drop.
  RankPointsBank::Get().Add(1000);
  for (const auto step : {Start, End}) {
    const int before = RankPointsBank::Get().balance;
    player.ResumeAt(step);
    player.Wait(30);
    // Both sides are booleans: a loss is required at End and forbidden at Start.
    EXPECT_EQ(RankPointsBank::Get().balance < before, step == End) << static_cast<int>(step);
  }
}

TEST(Tutorial, OnlySaysWelcomeWhenNoStepIsLeft) {
  Pupil player;
  Preferences::Get().SetString("username", "Ada");
  // The full course never saves 8, 21 or 22; 23 is End, and 99 lies beyond it. None of them may
  // start a lesson.
  for (const int step : {8, 21, 22, 23, 99}) {
    player.ResumeAt(TutorialProgress{step});
    EXPECT_FALSE(IsTutorialRunning()) << step;
    player.Wait(15);
    EXPECT_THAT(player.heard, ElementsAre("Welcome back! Ada")) << step;
    EXPECT_FALSE(player.Sees("Welcome"));
  }
}

TEST(MidGameLesson, WaitsForTheTutorialAndHidesItsFingerOnceTheSliderHasMoved) {
  Pupil player;
  PlaceOverload();
  player.Wait(60);
  EXPECT_EQ(player.TimesHeard("Alert"), 0);

  player.ResumeAt(End);
  player.WaitToHear("Move the Powe Level slider");
  player.Wait(20);
  const SceneObject& finger = Find<SliderFinger>().fingerImage->Object();
  EXPECT_TRUE(finger.IsActive());
  player.Slide("Power Level", 2);
  player.WaitToHear("If you fail");
  EXPECT_FALSE(finger.IsActive());
  // Together the two waits place the saving of the step between 95 and 110 seconds after the line
  // was heard.
  player.Wait(95);
  EXPECT_EQ(SavedMidGameStep(), MidGameTutorialProgress::Start);
  player.Wait(15);
  EXPECT_EQ(SavedMidGameStep(), MidGameTutorialProgress::PowerStationPowerGenerationRaised);
}

TEST(MidGameLesson, StopsUrgingTheUpgradeWhenTheOverloadIsOver) {
  Pupil player;
  PlaceOverload();
  SupplyTheUpgrade();
  SaveStep(End);
  player.ResumeAt(MidGameTutorialProgress::PowerStationPowerGenerationRaised);
  player.WaitToHear("Now, click on the powerstation");
  // Raising the level ends the overload, so the line must vanish. Lowering it again brings the
  // overload back, and the guide has to speak up once more.
  player.SetPowerLevel(powerStation, 2);
  player.Wait(5);
  EXPECT_EQ(Find<DialogueBoxHandler>().Text(), "");
  player.SetPowerLevel(powerStation, 1);
  player.WaitToHear("Oh!!!");
}

TEST(MidGameLesson, CongratulatesOnceEvenAtLevelThree) {
  Pupil player;
  RepairEverything();
  // Two rounds lead from level one to level three. The vans must be home before the next upgrade
  // is supplied and ordered.
  for (int upgrades = 0; upgrades < 2; ++upgrades) {
    SupplyTheUpgrade();
    player.Upgrade(powerStation, Pay::Keys);
    player.WaitUntilVansAreHome();
  }
  ASSERT_EQ(Player::BuildingAt(powerStation), PowerStationL3);
  SaveStep(End);
  player.ResumeAt(MidGameTutorialProgress::UpgradeClicked);
  player.Wait(20);
  EXPECT_EQ(SavedMidGameStep(), MidGameTutorialProgress::End);
  player.Relaunch();
  player.Wait(20);
  // Relaunch does not clear the heard lines, so this count covers both launches: the second must
  // not congratulate again.
  EXPECT_EQ(player.TimesHeard("Great! You have successfully upgrade"), 1);
}

TEST(PointingFinger, MakesOnlyWholeBobsAndThenHides) {
  Player player(FreshInstall());
  auto& finger = Find<FingerTouchAnimator>();
  finger.AnimateFinger(0, 4);
  EXPECT_FALSE(finger.IsFingerAnimating() || finger.mainCanvas->IsEnabled());
  // Asked for 2.1 seconds, the finger is still there at 2.4 and gone by 2.7, because a bob once
  // begun is finished.
  finger.AnimateFinger(2.1F, 4);
  player.Wait(2.4);
  EXPECT_TRUE(finger.mainCanvas->IsEnabled());
  player.Wait(0.3);
  EXPECT_FALSE(finger.IsFingerAnimating() || finger.mainCanvas->IsEnabled());
}

}  // namespace
}  // namespace gridwright
