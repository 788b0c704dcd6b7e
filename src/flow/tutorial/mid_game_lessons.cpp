/*
 * Three lessons teach the player to deal with an overload at the first power station: raise its
 * output, order an upgrade, then see the upgrade through. Each one waits on the state of a single
 * block, speaks through the Guide, and ends by saving the progress value at which the next one
 * begins. The longer explanations are handed to Guide::While as routines, so they break off once
 * the player has moved on.
 */
#include "construction/taps/grid_click_detector.h"
#include "flow/tutorial/guide.h"
#include "flow/tutorial/lesson_cells.h"
#include "flow/tutorial/lessons.h"
#include "flow/tutorial/on_block.h"
#include "flow/tutorial/progress.h"
#include "network/power/power_station_working.h"
#include "state/buildings/building_data.h"

namespace gridwright::lessons {
namespace {

using enum MidGameTutorialProgress;
using lesson_cells::powerStation;

constexpr double secondsBetweenTheParts = 100;

// Looks the station up afresh at every call, because the building may go or be replaced while a
// lesson waits. An empty block counts as not overloaded.
bool IsOverloaded() {
  const auto* station = OnBlock<PowerStationWorking>(powerStation);
  return station != nullptr && station->IsOverloaded();
}

// Level 1 gives false and level 2 gives true. A building of another family on this block does not
// count, whatever its level.
bool IsUpgraded() {
  const BuildingData* const station = LessonBlock(powerStation).NetworkBuilding();
  return station != nullptr && station->Family() == BuildingFamily::PowerStation &&
         station->myLevel > 1;
}

constexpr const char* slideInstruction =
    "Move the Powe Level slider one step up to ramp up the power generation capacity.";

Routine ExplainOverload(Guide& guide) {
  co_await guide.Say(
      "Alert!!! The Powerstation is overloaded, click on the Powerseration building in order to "
      "ramp up the power generation capacity.",
      1);
  co_await guide.Say(slideInstruction, 1);
}

Routine WarnOfOverloads(Guide& guide) {
  co_await guide.Say("Great work, the power has started again. Good work", 1);
  co_await guide.Say(
      "If you fail to power up the Overloaded Powerstaion in a specific amount of time, the "
      "PowerStation mightget out of order and will need a thorough repair, which costs time and "
      "money",
      1);
}

Routine ExplainUpgrade(Guide& guide) {
  for (const char* line :
       {"Oh!!! The Powerstation is overloaded again",
        "If the power generation is inadequate even after ramping up the powergeneration for a "
        "given Power Station",
        "You need to upgrade the whole conneected power supply",
        "Keep in mind, every building of the power supply should be in working condition in order "
        "tobe upgraded",
        "Make sure every bulding is in working condition"}) {
    co_await guide.Say(line, 1);
  }
}

}  // namespace

Routine RaisePowerLevel(Guide& guide) {
  co_await Until(IsOverloaded);
  const Errand raise = errands::RaisePowerLevel(powerStation);
  // The lambda may hold `raise` by reference, since this routine's frame keeps it alive until
  // While has ended.
  co_await guide.While([&raise] { return raise.IsPending(); }, ExplainOverload(guide));
  // If the errand is still at its tap after the explanation, the lesson brings the station into
  // view and sends the tap itself.
  if (raise.IsAt(Move::Tap)) {
    guide.LookAt(powerStation);
    Find<GridClickDetector>().Tap(LessonBlock(powerStation));
  }
  co_await guide.Lead(raise, {{Move::Tap, slideInstruction}});
  // Read once, so that the warning and the long pause go together even if the errand's state
  // changes while the guide is speaking. Lead can also end without the errand being done; then
  // both are left out, but the step is still saved.
  const bool isLearnt = raise.IsDone();
  if (isLearnt) co_await WarnOfOverloads(guide);
  co_await guide.Erase();
  // The pause comes before the save, so a player who leaves during it starts this lesson again
  // next time.
  if (isLearnt) co_await Seconds(secondsBetweenTheParts);
  SaveStep(PowerStationPowerGenerationRaised);
}

Routine OrderUpgrade(Guide& guide) {
  const Errand upgrade = errands::Upgrade(powerStation);
  // A player who ends the overload in some other way is left in peace until the next one.
  while (!upgrade.IsAt(Move::Wait) && !upgrade.IsDone()) {
    // The first half lets a finished upgrade through without an overload. Otherwise both an
    // overload and a pending errand are needed.
    co_await Until([&] { return IsUpgraded() || (IsOverloaded() && upgrade.IsPending()); });
    // The comparison relies on the order of the Move values: the explanation is dropped as soon as
    // the errand reaches Pay.
    co_await guide.While([&] { return upgrade.advise().move < Move::Pay; }, ExplainUpgrade(guide));
    // The goal is Wait rather than Done, so Lead returns once the upgrade is under way;
    // PraiseUpgrade waits for its end. If Lead stops anywhere else short of Done, the loop goes
    // round again.
    co_await guide.Lead(
        upgrade,
        {{Move::Tap, "Now, click on the powerstation and action button to choose upgrade"},
         {Move::Order, "Choose upgrade"},
         {Move::Pay, "Choose either of the mode"}},
        Move::Wait);
    // Clears the last instruction, which would otherwise stay on the message line until the next
    // overload.
    if (upgrade.IsAt(Move::Impossible)) co_await guide.Erase();
  }
  if (upgrade.IsAt(Move::Wait)) co_await guide.Say("Wait until the buildings upgrades", 1);
  SaveStep(UpgradeClicked);
}

Routine PraiseUpgrade(Guide& guide) {
  // The order may yet be refused, and then there is nothing to wait for on the screen.
  co_await Until([] { return IsUpgraded() || !LessonBlock(powerStation).thisBlockData.isBusy; });
  if (!IsUpgraded()) co_await guide.Erase();
  // Passes at once if the upgrade is finished. After a refused order it waits, with the message
  // line empty, for a later upgrade.
  co_await Until(IsUpgraded);
  co_await guide.Say("Great! You have successfully upgrade the Power Supply", 1);
  SaveStep(End);
  co_await guide.Erase();
}

}  // namespace gridwright::lessons
