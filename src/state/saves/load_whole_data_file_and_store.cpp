#include "state/saves/load_whole_data_file_and_store.h"

#include "platform/scene/scene.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/economy/banks.h"
#include "state/saves/files/save_files.h"
#include "state/saves/game_firsts_init_checker.h"
#include "state/saves/totals.h"
#include "state/stores/building_health_data.h"
#include "state/stores/warehouse_data.h"

namespace gridwright {
namespace {

template <class Map>
void LoadInto(Map& live) {
  live = SaveFile<Map>::LoadData().value_or(Map{});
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
