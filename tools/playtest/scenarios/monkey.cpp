/*
 * Lets a Monkey play for the given time from the launch seed, then prints the referee's tally with
 * a few counts of the final town added.
 */
#include "playtest/monkey/monkey.h"

#include <fmt/core.h>

#include <algorithm>

#include "flow/tutorial/progress.h"
#include "platform/scene/scene.h"
#include "playtest/rules/referee.h"
#include "playtest/scenarios/scenarios.h"
#include "state/buildings/building_data.h"

namespace gridwright {

void PlayMonkey(Player& player, double seconds) {
  Tally& tally = player.Setup().referee->tally;
  const std::uint64_t seed = player.Setup().launch.seed;
  // Of three seeds one has both lessons ahead, one the mid-game lesson, and one neither.
  if (seed % 3 != 0) {
    // Seed 7 saves both steps, 8 only this one, and 9 neither. The saving comes before the
    // relaunch, so that the game starts with those lessons done.
    SaveStep(TutorialProgress::End);
    if (seed % 3 == 1) SaveStep(MidGameTutorialProgress::End);
    player.Relaunch();
  }
  Monkey(player, seed, tally).Play(seconds);
  if (seed % 3 == 0) ++tally[fmt::format("tutorials left at step {:2}", int(SavedTutorialStep()))];
  player.Picture("town");
  for (const BuildingData* building : FindAll<BuildingData>()) {
    tally["forks at the end"] += building->myBranches;
    if (building->typeOfBuilding == BuildingType::ConsumerL1)
      ++tally["consumers joined at the end"];
  }
  for (const auto& [what, count] : tally) fmt::print("{:6} {}\n", count, what);
}

}  // namespace gridwright
