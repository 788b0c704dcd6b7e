#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/file_operations.h"
#include "platform/storage/journal.h"

namespace gridwright {

// The files of the data directory, changed in commits that happen entirely or not at all.
//
// A commit writes the new files under temporary names, appends them to a journal, flushes that one
// file, and renames them into place. The flush is the moment it counts: whoever opens the directory
// next completes what the journal holds, as long as the files there are the ones it was made over.
// The files themselves are flushed only now and then, at a checkpoint, after which the journal is
// deleted, or started afresh once it would hold more than two commits of every file.
class DataDirectory {
 public:
  using NameFilter = std::function<bool(std::string_view name)>;

  static constexpr const char* journalName = "gridwright.journal";
  static constexpr const char* damagedSuffix = ".damaged";

  // Completes what a killed run left over these very files, and sets any other journal aside, as it
  // does with whatever is no plain file under a name of its own. What it cannot complete for now
  // the next commit does. A journal that cannot even be read is set aside too. Throws
  // `StorageError` only when the disk refuses to set anything aside.
  explicit DataDirectory(std::unique_ptr<FileOperations> operations);

  // Sees changes that are not committed yet. Nothing for a missing file; throws `StorageError` for
  // one that cannot be read.
  std::optional<std::string> Read(const std::string& name);

  // Hands the file to `parse`, and returns whether there was one and it was taken. A file that
  // cannot be read, or on which `parse` throws a `std::runtime_error`, is logged and never
  // overwritten: the next commit renames it to "NAME.damaged" (or ".damaged-2" and so on), and NAME
  // reads as missing.
  bool ReadOrSetAside(const std::string& name, const std::function<void(std::string_view)>& parse);

  // These take effect on disk with the next commit. Unchanged content is not written again.
  void Write(const std::string& name, std::string bytes);
  void Remove(const std::string& name);

  // Removes the files that the filter picks, and nothing else.
  void RemoveAll(const NameFilter& isChosen);

  bool HasChanges() const { return !changes.empty() || !toSetAside.empty(); }

  // Throws `StorageError`, and then keeps all changes for the next attempt and gives back the room
  // that the attempt took.
  void Commit();

  // Removes the chosen files and commits. If that fails it throws, and the next commit restores
  // them.
  void CommitRemovalOfAll(const NameFilter& isChosen);

  // Leaves only the plain files behind, all flushed. A failure only means that the journal stays.
  void Checkpoint();

 private:
  std::vector<std::string> List(const NameFilter& isChosen);
  void Change(const std::string& name, std::optional<std::string> content);
  std::string SetAside(const std::string& name);
  void MoveDamagedFilesAside();
  void RemoveTemporaryFiles();
  void SetAsideWhatStandsForTemporaryFiles();
  void TakeOverJournal();
  bool LiesAsLeftBy(const JournalContents& journal);
  void CompleteInPlace();
  const std::optional<std::string>& ContentOnDisk(const std::string& name);
  FileFingerprints FingerprintsBefore();
  std::size_t JournalLimit() const;
  void AppendToJournal();
  void FlushFilesInPlace();
  // Flushes the files in place and deletes the journal.
  void DropJournal();
  void GiveBackTheJournalsRoom();

  std::unique_ptr<FileOperations> files;
  FileChanges changes;    // Not yet in place.
  FileChanges committed;  // What this run has read from or put on the disk.
  std::set<std::string> toSetAside;
  std::set<std::string> unflushed;  // In place, but safe from a power cut only through the journal.
  std::size_t journalSize = 0;
  std::set<std::string> journalNames;  // Whose former state the journal already names.
  // Set while the files lie half renamed: then only the journal as it stands holds a whole set.
  bool isCommitTorn = false;
  bool isJournalNameFlushed = false;
};

}  // namespace gridwright
