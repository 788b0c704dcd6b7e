/*
 * Settles whether this is a first launch from the saved maps, the flag file and a preference,
 * where a map with entries outranks the other two.
 */
#include "state/saves/game_firsts_init_checker.h"

#include "platform/storage/preferences.h"
#include "state/saves/files/save_files.h"

namespace gridwright {
namespace {

template <class... Map>
bool AnyHasEntries() {
  // A file that yields nothing counts as an empty map, and the fold stops at the first map with
  // entries.
  return (!SaveFile<Map>::LoadData().value_or(Map{}).empty() || ...);
}

// The first layout is saved in one commit, and the maps are empty until then.
bool IsTownSaved() {
  return AnyHasEntries<ChainNamesMap, ConsumerMap, StockMap, HealthMap, TreesMap, BlockMap>();
}

}  // namespace

void GameFirstsInitChecker::SetIsFirstStart(bool value) {
  SaveDataSystemFirstStartsInit::SaveData({value});
  isFirstStart = value;
}

void GameFirstsInitChecker::FirstsChecker() {
  Preferences& preferences = Preferences::Get();
  const auto flag = SaveDataSystemFirstStartsInit::LoadData();
  if (IsTownSaved()) {
    preferences.SetInt(buildDoneKey, 1);
    SetIsFirstStart(false);
    return;
  }
  const int buildDone = preferences.GetInt(buildDoneKey);
  // Without a town one sign is enough: a flag of false with a preference of 0 is still a first
  // launch.
  isFirstStart = !flag || flag->isFirstStart || buildDone == 0;
  // A preference other than 0 or 1 is left untouched.
  if (isFirstStart && (buildDone == 0 || buildDone == 1)) preferences.SetInt(buildDoneKey, 0);
}

}  // namespace gridwright
