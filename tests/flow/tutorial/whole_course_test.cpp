/*
 * Takes players through the entire tutorial and the overload lesson that follows, and checks that
 * both chains are live at the end. The players differ in payment, consumer, pace and screen size;
 * others relaunch at each saved step or do everything before they are told. The guided runs act on
 * the guide's instructions, so a step he fails to explain would stop them, while the player who
 * runs ahead calls the actions directly.
 */
#include <gtest/gtest.h>

#include <map>

#include "flow/tutorial/lesson_cells.h"
#include "flow/tutorial/pupil.h"
#include "network/consumers/consumer_building_data.h"
#include "network/stock/stock_holder.h"
#include "state/economy/banks.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

using enum BuildingType;
using enum TutorialProgress;
using namespace lesson_cells;

// The power station's panel hangs in front of the warehouse.
constexpr double untilPanelCloses = 9;

// The order matters: the tutorial must be over before the overload lesson is played, and the
// relaunch comes last to show that the upgraded town survives being loaded again.
void FinishTheCourse(Player& player, const Manner& manner = {}) {
  FollowTheGuide(player, manner);
  player.Wait(0.1);
  EXPECT_LE(Player::StockAt(newPowerStation).currentStock, 50) << "one delivery is enough";
  EXPECT_FALSE(LiveProcessDataChecker::Get().tutorialRunning);
  PlayMidGameLesson(player, manner);
  EXPECT_EQ(Player::BuildingAt(powerStation), PowerStationL2);
  player.Relaunch();
  player.Wait(3);
  RequireBothChainsLive();
}

struct Course {
  const char* name;
  Manner manner;
  const char* screen;

  // PrintToStringParamName builds the test names from this output, so each name must be unique and
  // made of letters and digits.
  friend void PrintTo(const Course& course, std::ostream* out) { *out << course.name; }
};

class WholeCourse : public testing::TestWithParam<Course> {};

TEST_P(WholeCourse, IsFinishedByDoingOnlyWhatTheGuideSays) {
  PlayerSetup setup = FreshInstall();
  // Belongs to the setup because the player is created from it; the size has to be known before
  // the game starts.
  setup.launch.SetScreenSize(GetParam().screen);
  Player player(setup);
  FinishTheCourse(player, GetParam().manner);
}

// The amusement park is the dearest choice, and the mine earns nothing towards the upgrade.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, WholeCourse,
    testing::Values(Course{"Money", {Pay::Money, ConsumerAmusementParkL1}, "1920x1080"},
                    Course{"Keys", {Pay::Keys, ConsumerAmusementParkL1}, "2340x1080"},
                    Course{"UnhurriedWithMoney", {Pay::Money, ConsumerMineL1, 10}, "1280x720"},
                    Course{"UnhurriedWithKeys", {Pay::Keys, ConsumerIndustryL1, 10}, "1280x720"}),
    testing::PrintToStringParamName());

TEST(Tutorial, TakesNoRankPointFromASlowNewcomerUntilItIsOver) {
  Player player(FreshInstall());
  int most = 0;
  int lost = 0;
  double darkWhileEarned = 0;
  player.afterEachFrame = [&] {
    // Nothing is recorded once the tutorial is over, since points may be lost from then on.
    if (!LiveProcessDataChecker::Get().tutorialRunning) return;
    const int points = RankPointsBank::Get().balance;
    // Keeps the deepest fall below the highest balance so far: balances of 0, 10 and 7 give a loss
    // of 3, even if the points are earned back later.
    lost = std::max(lost, most - points);
    most = std::max(most, points);
    const auto consumers = FindAll<ConsumerBuildingData>();
    if (points > 0 && std::ranges::any_of(consumers, &ConsumerBuildingData::LacksPower)) {
      // Each frame counts as a sixtieth of a second, so the 300 seconds required below are 18000
      // frames with a dark consumer and points to lose. Without them a loss of zero would prove
      // little.
      darkWhileEarned += 1.0 / 60;
    }
  };
  // Slow enough for the first chain's coal to run out long before he is taught to buy more.
  FollowTheGuide(player, {.pay = Pay::Money, .consumer = ConsumerMineL1, .hesitation = 20});
  EXPECT_GT(most, 0);
  EXPECT_GT(darkWhileEarned, 300);
  EXPECT_EQ(lost, 0);

  // Afterwards a dark consumer costs points again.
  const int earned = RankPointsBank::Get().balance;
  auto& coal = Player::StockAt(powerStation);
  coal.SubFromCurrentStockProperty(coal.currentStock);
  player.Wait(30);
  EXPECT_LT(RankPointsBank::Get().balance, earned);
}

TEST(Tutorial, IsFinishedWithARelaunchAtEverySavedStep) {
  Pupil player;
  std::vector<int> saved;
  while (SavedTutorialStep() != End) {
    // The step is captured when the lambda is made, so the run stops at the first change, whatever
    // the new step is.
    FollowTheGuideUntil(player, {.pay = Pay::Money},
                        [before = SavedTutorialStep()] { return SavedTutorialStep() != before; });
    saved.push_back(static_cast<int>(SavedTutorialStep()));
    player.Relaunch();
  }
  EXPECT_EQ(saved,
            (std::vector{2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23}));
  // The 19 relaunches and the first launch make 20 starts. Two greetings and 17 continuations
  // account for 19 of them, which leaves one over for the last start, when End is already saved.
  EXPECT_EQ(player.TimesHeard("Hello"), 2);
  EXPECT_EQ(player.TimesHeard("Let us continue"), 17);
  EXPECT_EQ(player.TimesHeard("Repair all the buildings as you repaired the Power Station earl"),
            3);

  for (const auto step : {MidGameTutorialProgress::PowerStationPowerGenerationRaised,
                          MidGameTutorialProgress::UpgradeClicked}) {
    // Coal is topped up and the panel given time to close before each overload, so that neither
    // gets in the way of the guide.
    player.Refill(powerStation, 100);
    player.Wait(untilPanelCloses);
    OverloadFirstChain(player, Pay::Keys);
    FollowTheGuideUntil(player, {}, [=] { return SavedMidGameStep() == step; });
    player.Relaunch();
  }
  // The van was still on its way, so the order went with the launch.
  player.Upgrade(powerStation, Pay::Keys);
  player.WaitToHear("Great! You have successfully upgrade");
}

TEST(Tutorial, IsFinishedByAPlayerWhoDoesEachThingBeforeBeingTold) {
  Pupil player;
  const auto build = [&player](BuildingType type, GridCoordinate cell) {
    return [&player, type, cell] { player.Build(type, cell, Pay::Keys); };
  };
  const auto repair = [&player](GridCoordinate cell) {
    return [&player, cell] { player.Repair(cell, Pay::Keys); };
  };
  // Each is done as soon as the step before its own has begun.
  const std::multimap<TutorialProgress, std::function<void()>> ahead{
      {Start, repair(powerStation)},
      {Start, repair(subStation1)},
      {Start, repair(powerLine)},
      {Start, repair(subStation2)},
      {Start, [&] { player.Collect(industry); }},
      {SubStation2Repaired, [&] { player.ClearTrees(newConsumer); }},
      {RewardCollected, [&] { player.Refill(warehouse, 50); }},
      {WarehouseRestocked, build(ConsumerHotelL1, newConsumer)},
      {BuildingDetailsTaught, build(PowerStationL1, newPowerStation)},
      {Trees2Removed, build(SubStationL1, {-7, -1})},
      {PowerStationInstantiated, build(PowerLineL1, {-6, -1})},
      {SubStation1Instantiated, build(PowerLineL1, {-5, -1})},
      {Powerline1Instantiated, build(SubStationL1, {-4, -1})},
      {Powerline2Instantiated, build(ConsumerL1, newConsumer)},
      {SubStation2Instantiated, [&] { player.Refill(newPowerStation, 50); }}};
  for (const auto& [step, act] : ahead) {
    // The comparison is not for equality, because the guide may already have passed the step when
    // the wait begins.
    player.WaitUntil([&] { return SavedTutorialStep() >= step; }, "the guide to catch up");
    act();
  }
  player.WaitUntil([] { return SavedTutorialStep() == End; }, "the end");
  RequireBothChainsLive();
  // These lines introduce work that was already done, so the guide must have skipped them.
  EXPECT_EQ(player.TimesHeard("Now click on the Warehouse"), 0);
  EXPECT_EQ(player.TimesHeard("Now select the consumer"), 0);

  // The slider is moved, and the upgrade paid for, while he is still explaining.
  OverloadFirstChain(player, Pay::Keys);
  player.WaitToHear("Alert!!!");
  player.SetPowerLevel(powerStation, 2);
  player.WaitToHear("Great work, the power has started again");
  player.Refill(powerStation, 100);
  player.Wait(untilPanelCloses);
  OverloadFirstChain(player, Pay::Keys);
  player.WaitToHear("Oh!!!");
  player.WaitUntilVansAreHome();
  player.Upgrade(powerStation, Pay::Keys);
  player.WaitToHear("Great! You have successfully upgrade");
  // The upgrade was paid for before he came to this request, so he must not make it.
  EXPECT_EQ(player.TimesHeard("Now, click on the powerstation"), 0);
}

}  // namespace
}  // namespace gridwright
