/*
 * Drives the whole reload from one routine, with saving held from the first read of the maps until
 * they agree with the town again. The saved maps become a list, the list becomes buildings, and
 * what fails is passed on to the settling of the maps. The completion flag then releases the
 * routines that wait for it, among them the loading screen and the first layout.
 */
#include "flow/reload/set_buildings_on_reload_game.h"

#include "flow/reload/fast_instantiate_on_reload.h"
#include "flow/reload/settle_saved_maps.h"
#include "flow/replay/waiting_timers_handling_on_reload.h"
#include "interface/sound/audio_manager.h"
#include "platform/core/log.h"
#include "state/blocks/block_pre_processor.h"
#include "state/blocks/grid.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/saves/central_data_save_caller.h"
#include "state/status/live_process_data_checker.h"
#include "state/stores/warehouse_data.h"

namespace gridwright {
namespace {

// Pauses spread the rebuilding over frames; a large town shares them, so that it loads no slower.
constexpr double pauseSeconds = 0.05;
constexpr std::size_t mostPauses = 40;

void RestoreTrees(const std::vector<SavedBuilding>& town) {
  const Grid& grid = Find<Grid>();
  const auto& registry = Find<GameobjectSequenceData>();
  // The saved value may also be false, which takes the trees off a block that has them by default.
  // Entries outside the grid are skipped.
  for (const auto& [key, isTrees] : registry.dictOfGameobjectBlockDataForTrees) {
    IndividualBlock* const block = grid.BlockAt(key.Cell());
    if (block != nullptr) block->thisBlockData.isTrees = isTrees;
  }

  // Should the trees map be lost: no trees stood where anything was built or begun.
  const auto clear = [&](GridCoordinate cell) {
    const IndividualBlock* const block = grid.BlockAt(cell);
    if (block == nullptr || !block->thisBlockData.isTrees) return;
    block->Object().Get<BlockPreProcessor>().ClearTheTrees();
  };
  for (const SavedBuilding& building : town) clear(building.cell);
  for (const auto& [key, record] : registry.dictOfGameobjectBlockData) {
    if (record.ToBlock().isTimerActive) clear(key.Cell());
  }
}

}  // namespace

void SetBuildingsOnReloadGame::Start() { Run(Reload()); }

Routine SetBuildingsOnReloadGame::Reload() {
  co_await Until([] { return LiveProcessDataChecker::Get().blocksActivated; });
  auto& saves = Find<CentralDataSaveCaller>();
  const auto& registry = Find<GameobjectSequenceData>();
  auto& replay = Find<WaitingTimersHandlingOnReload>();
  saves.HoldSaves();

  // Copies the running timers out first, because SettleSavedMaps later overwrites the block
  // records from the live blocks.
  replay.GetDefaultBlockDataToDIct(registry.dictOfGameobjectBlockData);
  const std::vector<SavedBuilding> town =
      SavedBuildings(registry.dictOfGameobjectCoordinates, registry.dictOfGameobjectBlockData,
                     registry.dictOfGameobjectForConsumersWithBuildingTypeEnumAsValue,
                     Find<WareHouseData>().indivWareHouseDataDict);
  totalBuildingsToBuild = static_cast<int>(town.size());
  RestoreTrees(town);
  std::vector<SavedBuilding> unrebuilt;
  co_await RebuildAll(town, unrebuilt);
  unrebuiltCount = static_cast<int>(unrebuilt.size());
  // Comes before the timers are restored, since those are written into the records that this step
  // renews.
  SettleSavedMaps(unrebuilt);
  Find<HandleRankPointsAndRanks>().HandleRanksAccToRankPoints();
  replay.HandleTimerOfBuildingsAndRepair();

  // Saving is open again before the flag is set, so whatever waits for the flag can save at once.
  saves.ReleaseSaves();
  LiveProcessDataChecker::Get().isReloadProcessComplete = true;
  OnReloaded.Raise();
  Find<AudioManager>().Play("InGame", Looping::Yes);
}

// The town is taken by value, as it shrinks from pass to pass. The caller's list must outlive the
// pauses, which it does because Reload awaits this routine.
Routine SetBuildingsOnReloadGame::RebuildAll(std::vector<SavedBuilding> town,
                                             std::vector<SavedBuilding>& unrebuilt) {
  // Up to 39 buildings give a pause after each one. With 100 it is 1 + 100 / 40 = 3 to a pause,
  // hence 33 pauses or about 1.65 seconds.
  const std::size_t buildingsPerPause = 1 + town.size() / mostPauses;
  std::size_t rebuilt = 0;
  // Sound files need one pass. Without the chain lists, a building may come before its predecessor.
  for (bool isGrowing = true; isGrowing;) {
    std::vector<SavedBuilding> left;
    for (const SavedBuilding& building : town) {
      if (!BuildingInstantiationOnReload(building)) {
        left.push_back(building);
      } else if (++rebuilt % buildingsPerPause == 0) {
        co_await Seconds(pauseSeconds);
      }
    }
    // Another pass is worthwhile only if this one put something back, and so the loop must end. If
    // C hangs from B and B from A, the order C, B, A needs three passes, and a fourth finds
    // nothing left.
    isGrowing = left.size() < town.size();
    town = std::move(left);
  }
  for (const SavedBuilding& lost : town) {
    LogWarning("The saved {} cannot be rebuilt, and is kept", BuildingName(lost.type, lost.cell));
  }
  unrebuilt = std::move(town);
}

}  // namespace gridwright
