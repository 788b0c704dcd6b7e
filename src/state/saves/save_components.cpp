/*
 * Puts the stores, the checker, the loader, the play clock and the save caller on one scene
 * object. The loader looks up both stores, the checker and the clock, so they belong together.
 */
#include "state/saves/save_components.h"

#include "platform/scene/scene_object.h"
#include "state/clock/game_timer_data.h"
#include "state/saves/central_data_save_caller.h"
#include "state/saves/game_firsts_init_checker.h"
#include "state/saves/load_whole_data_file_and_store.h"
#include "state/stores/building_health_data.h"
#include "state/stores/warehouse_data.h"

namespace gridwright {

void AddSaveComponents(SceneObject& managers) {
  managers.Add<BuildingHealthData>();
  managers.Add<WareHouseData>();
  managers.Add<GameFirstsInitChecker>();
  managers.Add<LoadWholeDataFileAndStore>();
  managers.Add<GameTimerData>();
  managers.Add<CentralDataSaveCaller>();
}

}  // namespace gridwright
