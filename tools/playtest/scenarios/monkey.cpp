#include "playtest/monkey/monkey.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/scene/scene.h"
#include "playtest/rules/referee.h"
#include "playtest/scenarios/scenarios.h"
#include "state/buildings/building_data.h"

namespace gridwright {

void PlayMonkey(Player& player, double seconds) {
  Tally& tally = player.Setup().referee->tally;
  Monkey(player, player.Setup().launch.seed, tally).Play(seconds);
  player.Picture("town");
  for (const BuildingData* building : FindAll<BuildingData>()) {
    tally["forks at the end"] += building->myBranches;
    if (building->typeOfBuilding == BuildingType::ConsumerL1)
      ++tally["consumers joined at the end"];
  }
  for (const auto& [what, count] : tally) fmt::print("{:6} {}\n", count, what);
}

}  // namespace gridwright
