/*
 * Fills the live state from the save files when the scene starts, unless the checker reports a
 * first start. The rank is read before the totals because the fallback for missing totals computes
 * points from it. The six maps follow, and the event is raised last, so a listener finds them all
 * replaced.
 */
#include "state/saves/load_whole_data_file_and_store.h"

#include "platform/scene/scene.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/economy/banks.h"
#include "state/saves/files/save_files.h"
#include "state/saves/game_firsts_init_checker.h"
#include "state/saves/totals.h"
#include "state/stores/building_health_data.h"
#include "state/stores/warehouse_data.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

template <class Map>
void LoadInto(Map& live) {
  // Without a loaded value the live map is replaced by an empty one, so no earlier entries remain.
  live = SaveFile<Map>::LoadData().value_or(Map{});
}

// The reload works the rank out from the points, so lost points would take the saved rank with
// them.
void RestorePointsFromRank() {
  RankPointsBank& bank = RankPointsBank::Get();
  const auto rank = static_cast<std::size_t>(bank.currentRank);
  // With rank 3 and a requirement of 500 at index 2, the balance becomes 501. Rank 0 has no entry
  // before it, so its balance stays as it is.
  if (rank > 0) bank.balance = GameDataMisc::Get().rankPointsReq.at(rank - 1) + 1;
}

}  // namespace

void LoadWholeDataFileAndStore::Start() {
  if (!Find<GameFirstsInitChecker>().IsFirstStart()) LoadSavedData();
}

void LoadWholeDataFileAndStore::LoadSavedData() {
  if (const auto rank = SaveDataSystemEnum::LoadData()) {
    RankPointsBank::Get().currentRank = rank->currentRank;
  }
  if (const auto totals = SaveDataSystem::LoadData()) {
    RestoreTotals(*totals);
  } else {
    SetStartingBalances();
    RestorePointsFromRank();
  }
  auto& registry = Find<GameobjectSequenceData>();
  LoadInto(registry.dictOfGameobjectBlockData);
  LoadInto(Find<BuildingHealthData>().dictBuildingHealthVec2Ser);
  LoadInto(registry.dictOfGameobjectCoordinates);
  LoadInto(Find<WareHouseData>().indivWareHouseDataDict);
  LoadInto(registry.dictOfGameobjectBlockDataForTrees);
  LoadInto(registry.dictOfGameobjectForConsumersWithBuildingTypeEnumAsValue);
  OnDataLoadedFromFile.Raise();
}

}  // namespace gridwright
