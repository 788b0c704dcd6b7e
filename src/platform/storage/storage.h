#pragma once

#include <memory>
#include <optional>

#include "platform/core/per_run.h"
#include "platform/routines/event.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/preferences.h"

namespace gridwright {

// The run's files and preferences. Everything that one frame writes to either is committed at that
// frame's end, together or not at all.
class Storage : public PerRun<Storage> {
 public:
  // Until `Open`, the files exist only in memory.
  Storage();

  // The runtime calls these: first of all, at the end of each frame, and before the scenes go.
  void Open(std::unique_ptr<FileOperations> operations);
  void EndFrame();
  void Close();

  DataDirectory& Files() { return *files; }

  // Removes the preferences and the chosen files now, and saves nothing for the rest of the run. If
  // the disk refuses, it logs that and returns false, and everything stays as it was.
  bool WipeAndSeal(const DataDirectory::NameFilter& isChosen);
  bool IsSealed() const { return isSealed; }

  // Why the last commit failed, while saving fails.
  std::optional<StorageTrouble> Trouble() const { return trouble; }

  // The last moment to write something with this frame's commit.
  Event<> OnCommitting;
  // A commit changed the disk.
  Event<> OnCommitted;
  // Saving began to fail, failed for another reason, or works again.
  Event<> OnTroubleChanged;

 private:
  friend class Preferences;

  void GatherChanges();
  void Commit();

  std::unique_ptr<DataDirectory> files;
  Preferences preferences;
  bool isSealed = false;
  std::optional<StorageTrouble> trouble;
  int framesUntilRetry = 0;
};

}  // namespace gridwright
