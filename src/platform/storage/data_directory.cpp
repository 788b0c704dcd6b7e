#include "platform/storage/data_directory.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

namespace gridwright {
namespace {

constexpr const char* temporarySuffix = ".gridwright-new";

const char* Describe(FileKind kind) {
  switch (kind) {
    case FileKind::Link:
      return "a symbolic link";
    case FileKind::Folder:
      return "a folder";
    default:
      return "no plain file";
  }
}

}  // namespace

DataDirectory::DataDirectory(std::unique_ptr<FileOperations> operations)
    : files(std::move(operations)) {
  for (const std::string& name : files->List()) {
    if (!name.ends_with(temporarySuffix)) continue;
    const FileKind kind = files->KindOf(name);
    if (kind == FileKind::Folder || kind == FileKind::Other) {
      LogWarning("{} is {} where the game keeps a file of its own, and is set aside as {}", name,
                 Describe(kind), SetAside(name));
    } else {
      files->Remove(name);
    }
  }
  TakeOverJournal();
}

void DataDirectory::TakeOverJournal() {
  const FileKind kind = files->KindOf(journalName);
  if (kind == FileKind::Missing) return;
  if (kind != FileKind::Plain) {
    LogWarning("The save journal is {}, and is set aside as {}", Describe(kind),
               SetAside(journalName));
    return;
  }
  std::string bytes;
  try {
    bytes = files->Read(journalName).value_or("");
  } catch (const StorageError& error) {
    // It holds no commit that could be completed, and must not keep the game from starting.
    LogWarning("The save journal cannot be read, and is set aside as {}: {}", SetAside(journalName),
               error.what());
    return;
  }
  const JournalContents journal = DecodeJournal(bytes);
  if (journal.wholeSize == 0) {
    // Cut short in its first record: nothing was committed.
    files->Remove(journalName);
    return;
  }
  if (!LiesAsLeftBy(journal)) {
    // A restored backup, or another town's journal: completing it would mix two towns.
    LogWarning("The save journal was not made over the files that lie here, and is set aside as {}",
               SetAside(journalName));
    return;
  }
  changes = journal.changes;
  journalSize = journal.wholeSize;
  for (const auto& [name, print] : journal.before) journalNames.insert(name);
  isCommitTorn = true;
  try {
    CompleteInPlace();
  } catch (const StorageError& error) {
    // Reads already see the completed state, and the next commit tries again.
    LogWarning("Could not complete the last save yet: {}", error.what());
  }
}

bool DataDirectory::LiesAsLeftBy(const JournalContents& journal) {
  return std::ranges::all_of(journal.changes, [&](const auto& change) {
    const std::string& name = change.first;
    if (!journal.before.contains(name)) return false;
    try {
      return journal.CouldHaveLeft(name, ContentOnDisk(name));
    } catch (const StorageError&) {
      return false;
    }
  });
}

void DataDirectory::CompleteInPlace() {
  // The journal holds every byte, so a cut here only means that the next start does it again; and
  // writing in place needs no more room than the files themselves.
  for (const auto& [name, content] : changes) {
    if (content) {
      files->Write(name, 0, *content);
    } else {
      files->Remove(name);
    }
  }
  for (const auto& [name, content] : changes) files->Sync(name);
  files->SyncDirectory();
  files->Remove(journalName);
  for (auto& [name, content] : changes) committed[name] = std::move(content);
  changes.clear();
  journalSize = 0;
  journalNames.clear();
  isCommitTorn = false;
}

std::optional<std::string> DataDirectory::Read(const std::string& name) {
  if (const auto changed = changes.find(name); changed != changes.end()) return changed->second;
  return ContentOnDisk(name);
}

const std::optional<std::string>& DataDirectory::ContentOnDisk(const std::string& name) {
  if (const auto known = committed.find(name); known != committed.end()) return known->second;
  auto content = files->Read(name);
  return committed[name] = std::move(content);
}

void DataDirectory::Write(const std::string& name, std::string bytes) {
  Change(name, std::move(bytes));
}

void DataDirectory::Remove(const std::string& name) { Change(name, std::nullopt); }

void DataDirectory::Change(const std::string& name, std::optional<std::string> content) {
  // A file that waits for its commit stays listed even if it changes back: a failed attempt may
  // have got as far as the journal.
  const auto known = committed.find(name);
  if (!changes.contains(name) && known != committed.end() && known->second == content) return;
  changes[name] = std::move(content);
}

bool DataDirectory::ReadOrSetAside(const std::string& name,
                                   const std::function<void(std::string_view)>& parse) {
  try {
    const auto content = Read(name);
    if (content) parse(*content);
    return content.has_value();
  } catch (const std::runtime_error& error) {
    LogWarning("{} is damaged and is set aside: {}", name, error.what());
    toSetAside.insert(name);
    changes[name] = std::nullopt;
    return false;
  }
}

std::vector<std::string> DataDirectory::List(const NameFilter& isChosen) {
  std::vector<std::string> names = files->List();
  for (const auto& [name, content] : changes) names.push_back(name);
  std::erase_if(names, [&](const std::string& name) { return !isChosen(name); });
  return names;
}

void DataDirectory::RemoveAll(const NameFilter& isChosen) {
  for (const std::string& name : List(isChosen)) Remove(name);
}

void DataDirectory::CommitRemovalOfAll(const NameFilter& isChosen) {
  MoveDamagedFilesAside();
  FileChanges before;
  for (const std::string& name : List(isChosen)) {
    // A folder or a link that was set aside under one of our names is no file of ours.
    const bool isFile = changes.contains(name) || files->KindOf(name) == FileKind::Plain;
    if (isFile) before[name] = Read(name);
  }
  for (const auto& [name, content] : before) Remove(name);
  try {
    Commit();
  } catch (const StorageError&) {
    for (auto& [name, content] : before) Change(name, std::move(content));
    throw;
  }
}

void DataDirectory::Commit() {
  MoveDamagedFilesAside();
  if (changes.empty()) return;
  // Learns what the files hold before they change, and what stands in the way of them.
  for (const auto& [name, content] : changes) {
    try {
      ContentOnDisk(name);
    } catch (const StorageError&) {
      const FileKind kind = files->KindOf(name);
      if (kind == FileKind::Plain || kind == FileKind::Missing) throw;
      LogWarning("{} is {} where the game keeps a file of its own, and is set aside", name,
                 Describe(kind));
      toSetAside.insert(name);
      committed[name] = std::nullopt;
    }
  }
  MoveDamagedFilesAside();
  // Everything that needs room comes first, so a full disk stops us before any file is replaced.
  try {
    for (const auto& [name, content] : changes) {
      if (content) files->Write(name + temporarySuffix, 0, *content);
    }
    AppendToJournal();
  } catch (const StorageError& error) {
    RemoveTemporaryFiles();
    SetAsideWhatStandsForTemporaryFiles();
    if (error.trouble == StorageTrouble::DiskFull) GiveBackTheJournalsRoom();
    throw;
  }
  isCommitTorn = true;
  for (const auto& [name, content] : changes) {
    if (content) {
      files->Rename(name + temporarySuffix, name);
    } else {
      files->Remove(name);
      files->Remove(name + temporarySuffix);
    }
    unflushed.insert(name);
  }
  isCommitTorn = false;
  for (auto& [name, content] : changes) committed[name] = std::move(content);
  changes.clear();
}

void DataDirectory::RemoveTemporaryFiles() {
  // A full disk wants its room back, and the next attempt writes them all again anyway.
  try {
    for (const auto& [name, content] : changes) files->Remove(name + temporarySuffix);
    if (journalSize == 0) {
      files->Remove(journalName);
      isJournalNameFlushed = false;
    } else {
      files->Write(journalName, journalSize, "");
    }
  } catch (const StorageError& error) {
    LogDebug("A failed save left something behind: {}", error.what());
  }
}

void DataDirectory::SetAsideWhatStandsForTemporaryFiles() {
  // Only asked after a failure, so that a commit that works costs nothing more. The next attempt
  // moves it before it writes.
  for (const auto& [name, content] : changes) {
    const std::string temporary = name + temporarySuffix;
    try {
      const FileKind kind = files->KindOf(temporary);
      if (kind != FileKind::Folder && kind != FileKind::Other) continue;
      if (toSetAside.insert(temporary).second) {
        LogWarning("{} is {} where the game keeps a file of its own, and is set aside", temporary,
                   Describe(kind));
      }
    } catch (const StorageError& error) {
      LogDebug("Could not look at {}: {}", temporary, error.what());
    }
  }
}

std::string DataDirectory::SetAside(const std::string& name) {
  const std::vector<std::string> names = files->List();
  const auto exists = [&](const std::string& one) { return std::ranges::count(names, one) > 0; };
  std::string aside = name + damagedSuffix;
  for (int number = 2; exists(aside); ++number) {
    aside = name + damagedSuffix + "-" + std::to_string(number);
  }
  // Renaming moves a link or a folder itself, and never what it leads to or holds.
  if (exists(name)) files->Rename(name, aside);
  return aside;
}

void DataDirectory::MoveDamagedFilesAside() {
  while (!toSetAside.empty()) {
    const std::string& name = *toSetAside.begin();
    SetAside(name);
    committed[name] = std::nullopt;
    toSetAside.erase(toSetAside.begin());
  }
}

FileFingerprints DataDirectory::FingerprintsBefore() {
  FileFingerprints before;
  for (const auto& [name, content] : changes) {
    if (journalNames.contains(name)) continue;
    const auto& held = ContentOnDisk(name);
    before[name] = held ? std::optional(Fingerprint::Of(*held)) : std::nullopt;
  }
  return before;
}

std::size_t DataDirectory::JournalLimit() const {
  // A commit of every file, with the name and fingerprint of each.
  constexpr std::size_t entry = 80;
  std::size_t everyFile = 0;
  for (const auto& [name, content] : committed) {
    if (!changes.contains(name)) everyFile += entry + name.size() + (content ? content->size() : 0);
  }
  for (const auto& [name, content] : changes) {
    everyFile += entry + name.size() + (content ? content->size() : 0);
  }
  return 2 * everyFile;
}

void DataDirectory::AppendToJournal() {
  std::string record = EncodeJournalRecord(changes, FingerprintsBefore());
  // On a small disk the journal would otherwise fill it. While a commit lies torn, though, the
  // records before are all that hold the files together.
  if (journalSize > 0 && !isCommitTorn && journalSize + record.size() > JournalLimit()) {
    FlushFilesInPlace();
    journalSize = 0;
    journalNames.clear();
    record = EncodeJournalRecord(changes, FingerprintsBefore());
  }
  files->Write(journalName, journalSize, record);
  files->Sync(journalName);
  if (!isJournalNameFlushed) files->SyncDirectory();
  isJournalNameFlushed = true;
  journalSize += record.size();
  for (const auto& [name, content] : changes) journalNames.insert(name);
}

void DataDirectory::FlushFilesInPlace() {
  for (const std::string& name : unflushed) files->Sync(name);
  if (!unflushed.empty()) files->SyncDirectory();
  unflushed.clear();
}

void DataDirectory::DropJournal() {
  FlushFilesInPlace();
  files->Remove(journalName);
  journalSize = 0;
  journalNames.clear();
  isJournalNameFlushed = false;
}

void DataDirectory::GiveBackTheJournalsRoom() {
  // The earlier commits all lie in place, so their journal is room that the next attempt may need;
  // unless one of them lies torn, and the journal is all that holds the files together.
  if (journalSize == 0 || isCommitTorn) return;
  try {
    DropJournal();
  } catch (const StorageError& error) {
    LogDebug("The save journal stays for now: {}", error.what());
  }
}

void DataDirectory::Checkpoint() {
  // After a failed commit the journal may be all that holds the files together.
  if (!changes.empty()) return;
  try {
    DropJournal();
  } catch (const StorageError& error) {
    LogWarning("The save journal stays for now: {}", error.what());
  }
}

}  // namespace gridwright
