/*
 * Plays the lessons in order, starting from the saved step. Start raises the tutorialRunning flag
 * and launches Teach, which waits for the town, runs the main lessons as a routine of their own,
 * tidies up after them, and goes on to the mid-game lessons only if End has been saved. Two tables
 * pair each lesson with the progress value it begins at. Within a session the lessons simply
 * follow the table; the saved value matters when a later session resumes.
 */
#include "flow/tutorial/tutorial.h"

#include <algorithm>
#include <array>
#include <span>

#include "flow/first_layout/default_building_initiator.h"
#include "flow/tutorial/guide.h"
#include "flow/tutorial/lesson_cells.h"
#include "flow/tutorial/lessons.h"
#include "flow/tutorial/on_block.h"
#include "interface/panels/consumer_panel.h"
#include "interface/settings/player_name.h"
#include "platform/controls/widgets/button.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

template <class Progress>
struct Step {
  // The value saved by the lesson before it, or Start for the first.
  Progress beginsAt;
  Routine (*teach)(Guide&);
};

using enum TutorialProgress;

// Resuming goes by value and playing goes by position, so a lesson must save the value that the
// next row begins at. With Trees2Removed saved, play resumes at BuildPowerStation and runs to the
// last row.
constexpr auto tutorialPlan = std::to_array<Step<TutorialProgress>>({
    {Start, lessons::RepairPowerStation},
    {PowerStationRepaired, lessons::RepairFirstSubStation},
    {SubStation1Repaired, lessons::RepairPowerLine},
    {PowerLineRepaired, lessons::RepairSecondSubStation},
    {SubStation2Repaired, lessons::CollectFirstReward},
    {RewardCollected, lessons::ClearConsumerPlot},
    {Trees1Removed, lessons::StockWarehouse},
    {WarehouseRestocked, lessons::ExplainRewards},
    {BuildingDetailsTaught, lessons::BuildConsumer},
    {ConsumerBuildingInstantiated, lessons::ClearPowerStationPlot},
    {Trees2Removed, lessons::BuildPowerStation},
    {PowerStationInstantiated, lessons::BuildFirstSubStation},
    {SubStation1Instantiated, lessons::BuildFirstPole},
    {Powerline1Instantiated, lessons::BuildSecondPole},
    {Powerline2Instantiated, lessons::BuildSecondSubStation},
    {SubStation2Instantiated, lessons::BuildConsumerStation},
    {ConsumerStationInstantiated, lessons::FuelPowerStation},
    {PowerStationNewRestocked, lessons::SayGoodbye},
});

constexpr auto midGamePlan = std::to_array<Step<MidGameTutorialProgress>>({
    {MidGameTutorialProgress::Start, lessons::RaisePowerLevel},
    {MidGameTutorialProgress::PowerStationPowerGenerationRaised, lessons::OrderUpgrade},
    {MidGameTutorialProgress::UpgradeClicked, lessons::PraiseUpgrade},
});

// The steps from the saved one on; none if no step begins there.
template <class Progress, std::size_t count>
std::span<const Step<Progress>> From(Progress saved,
                                     const std::array<Step<Progress>, count>& plan) {
  // End has no row, so the search yields an empty span. The span points into the plan itself,
  // which must outlive it; both plans are static, so a routine can loop over one across its waits.
  return {std::ranges::find(plan, saved, &Step<Progress>::beginsAt), plan.end()};
}

// The first repair is taught from its beginning until it has been done.
TutorialProgress StepToResume() {
  const TutorialProgress saved = SavedTutorialStep();
  // PowerStationRepairButtonClicked (2) has no row of its own; it lies below PowerStationRepaired
  // (3) and so becomes Start.
  return saved < PowerStationRepaired ? Start : saved;
}

bool HasStepsLeft(TutorialProgress saved) { return !From(saved, tutorialPlan).empty(); }

}  // namespace

void Tutorial::Start() {
  // Must be set before Teach runs, as every later routine speaks through it.
  guide = &Object().Get<Guide>();
  // Raised here and not in Teach, so that the flag already holds while Teach is waiting for the
  // town.
  LiveProcessDataChecker::Get().tutorialRunning = HasStepsLeft(StepToResume());
  Run(Teach());
}

// Lowers the flag even if Teach has not yet reached the line that does so.
void Tutorial::OnDisable() { LiveProcessDataChecker::Get().tutorialRunning = false; }

Routine Tutorial::Teach() {
  co_await ReloadComplete();
  co_await Until([] { return Find<DefaultBuildingInitiator>().buildingsAdded; });
  // Run apart, so that even a script that fails gives the player the Delete button back.
  const RoutineHandle script = Run(TutorialProcedure(StepToResume()));
  // Watches the handle instead of awaiting the script, so the lines below run however the script
  // ended.
  co_await Until([&script] { return !script.IsRunning(); });
  LiveProcessDataChecker::Get().tutorialRunning = false;
  guide->StopPointing();
  co_await guide->Erase();
  // Reads the step again, because the lessons have saved new ones since. A script that broke off
  // leaves a value other than End, and the mid-game lessons then do not start. They run with
  // tutorialRunning already false.
  if (SavedTutorialStep() == End) co_await InGameTutorial(SavedMidGameStep());
}

Routine Tutorial::TutorialProcedure(TutorialProgress saved) {
  // Comes before the pause and the greeting, so that a press on the reward button during them is
  // noticed too.
  WatchForReward();
  co_await Seconds(4);
  co_await Greet(saved);
  for (const auto& step : From(saved, tutorialPlan)) co_await step.teach(*guide);
}

Routine Tutorial::Greet(TutorialProgress saved) {
  // The name goes into a line that carries markup, so it is escaped to keep its own characters
  // from being read as tags.
  const std::string playerName = ui::Escaped(PlayerName());
  // `saved` comes from StepToResume, so a player who left during the first repair is greeted as a
  // new one.
  if (saved == TutorialProgress::Start) {
    const std::string hello = playerName.empty() ? "Hello" : "Hello " + playerName;
    co_await guide->Say(hello + ", Welcome to the city", 2);
    co_await guide->Say(
        "Tobrin here, I am here to guide you through the process of how to play the game", 2);
    co_return;
  }
  co_await guide->SayWithin("Welcome back! <b>" + playerName + "</b>", 2);
  // A player who has finished gets the welcome and nothing about continuing.
  if (!HasStepsLeft(saved)) co_return;
  co_await guide->Say("Let us continue with the tutorial we left last time", 2);
  // Below SubStation2Repaired the next lesson is still a repair, so the hint applies; from there
  // on it is left out.
  if (saved < SubStation2Repaired) co_await guide->Say(std::string(errands::repairHint), 0);
}

Routine Tutorial::InGameTutorial(MidGameTutorialProgress saved) {
  for (const auto& step : From(saved, midGamePlan)) co_await step.teach(*guide);
}

void Tutorial::WatchForReward() {
  // The panel may not be there; then nothing is subscribed and rewButtonClicked stays as it was.
  if (const auto* panel = OnBlock<ConsumerDisplayDataSetter>(lesson_cells::industry)) {
    panel->collectRewardButton->OnClick.Subscribe(*this, [this] { rewButtonClicked = true; });
  }
}

}  // namespace gridwright
