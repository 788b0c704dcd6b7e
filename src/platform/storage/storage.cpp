/*
 * Commits the run's changes at the end of each frame. GatherChanges lets listeners and then the
 * preferences add their writes, and Commit sends them to the disk in one step. A failure records
 * its trouble and starts a pause, and the next success clears the trouble. Once sealed, Commit
 * does nothing.
 */
#include "platform/storage/storage.h"

#include <utility>

#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/storage/memory_files.h"

namespace gridwright {
namespace {

// A disk that is full now is full in the next frame too, and each attempt writes everything again.
constexpr int framesBetweenRetries = 60;

}  // namespace

Storage::Storage() : files(std::make_unique<DataDirectory>(std::make_unique<MemoryFiles>())) {}

void Storage::Open(std::unique_ptr<FileOperations> operations) {
  try {
    files = std::make_unique<DataDirectory>(std::move(operations));
  } catch (const StorageError& error) {
    throw FatalError(error.what());
  }
  preferences.Load(*files);
}

void Storage::EndFrame() {
  // A failure sets this to 60: the next 60 frames only count down, and the 61st tries again.
  if (framesUntilRetry > 0) {
    --framesUntilRetry;
    return;
  }
  Commit();
}

void Storage::Close() {
  // Goes past EndFrame, so a pause between retries does not hold back the last save.
  Commit();
  files->Checkpoint();
  isSealed = true;
}

void Storage::GatherChanges() {
  OnCommitting.Raise();
  preferences.SaveIfChanged(*files);
}

void Storage::Commit() {
  if (isSealed) return;
  GatherChanges();
  if (!files->HasChanges()) return;
  try {
    files->Commit();
  } catch (const StorageError& error) {
    // Only the first failure in a row is logged, while the event is also raised when the reason
    // changes.
    if (!trouble) LogError("Saving failed, and will be retried: {}", error.what());
    framesUntilRetry = framesBetweenRetries;
    if (std::exchange(trouble, error.trouble) != error.trouble) OnTroubleChanged.Raise();
    return;
  }
  if (std::exchange(trouble, std::nullopt)) {
    LogInfo("Saving works again");
    OnTroubleChanged.Raise();
  }
  OnCommitted.Raise();
}

bool Storage::WipeAndSeal(const DataDirectory::NameFilter& isChosen) {
  GatherChanges();
  try {
    files->CommitRemovalOfAll(
        [&](std::string_view name) { return name == Preferences::fileName || isChosen(name); });
  } catch (const StorageError& error) {
    LogError("Wiping the saved game failed: {}", error.what());
    return false;
  }
  files->Checkpoint();
  // This marks the preferences as changed, but the seal keeps Commit from writing them again.
  preferences.DeleteAll();
  isSealed = true;
  OnCommitted.Raise();
  return true;
}

}  // namespace gridwright
