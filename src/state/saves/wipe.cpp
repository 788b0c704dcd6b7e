/*
 * Sorts file names into the game's own and others, and passes that test to the storage for two
 * wipes that differ in reach.
 */
#include "state/saves/wipe.h"

#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/storage/storage.h"
#include "state/saves/files/save_files.h"
#include "state/saves/game_firsts_init_checker.h"

namespace gridwright {
namespace {

bool IsOwnFile(std::string_view name) {
  return IsSaveFileName(name) || name == "fpsData.txt" ||
         (name.starts_with("screenshot_bug_") && name.ends_with(".png"));
}

bool IsOwnOrSetAsideFile(std::string_view name) {
  // Without the suffix, find gives npos and the whole name is tested, so plain and set-aside files
  // both match.
  const std::string_view former = name.substr(0, name.find(DataDirectory::damagedSuffix));
  return IsOwnFile(former) || former == Preferences::fileName ||
         former == DataDirectory::journalName;
}

}  // namespace

void WipeForFirstLaunch() {
  try {
    Storage::Get().Files().RemoveAll(IsOwnFile);
  } catch (const StorageError& error) {
    // The preferences are reset even when the files could not be removed.
    LogError("Could not clear the data directory: {}", error.what());
  }
  Preferences& preferences = Preferences::Get();
  // Read first, because DeleteAll takes it too.
  const std::string username = preferences.GetString("username");
  preferences.DeleteAll();
  preferences.SetString("username", username);
  preferences.SetInt(buildDoneKey, 0);
}

bool WipeAllProgress() { return Storage::Get().WipeAndSeal(IsOwnOrSetAsideFile); }

}  // namespace gridwright
