#include "scenes/world/game_state.h"

#include "scenes/level_scene.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/economy/price_list.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {

void AddGameState(SceneObject& level) {
  // A broken tuning file should stop the launch, not the first purchase.
  GameDataMisc::Get();

  SceneObject& managers = Managers(level);
  managers.Add<GameobjectSequenceData>();
  managers.Add<HandleBuildingCosts>();
  managers.Add<HandleTimeSavingCost>();
  managers.Add<HandleRankPointsAndRanks>();
}

}  // namespace gridwright
