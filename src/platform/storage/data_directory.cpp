#include "platform/storage/data_directory.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

namespace gridwright {
namespace {

constexpr const char* temporarySuffix = ".gridwright-new";

// A checkpoint flushes every file and may cost a frame, so it should be rare; the next start reads
// the whole journal, so it should not be huge.
constexpr std::size_t checkpointSize = std::size_t{8} << 20;

}  // namespace

DataDirectory::DataDirectory(std::unique_ptr<FileOperations> operations)
    : files(std::move(operations)) {
  for (const std::string& name : files->List()) {
    if (name.ends_with(temporarySuffix)) files->Remove(name);
  }
  const auto journal = files->Read(journalName);
  if (!journal) return;
  JournalContents contents = DecodeJournal(*journal);
  changes = std::move(contents.changes);
  journalSize = contents.wholeSize;
  try {
    Commit();
    Checkpoint();
  } catch (const StorageError& error) {
    // Reads already see the completed state, and the next commit tries again.
    LogWarning("Could not complete the last save yet: {}", error.what());
  }
}

std::optional<std::string> DataDirectory::Read(const std::string& name) {
  if (const auto changed = changes.find(name); changed != changes.end()) return changed->second;
  if (const auto known = committed.find(name); known != committed.end()) return known->second;
  auto content = files->Read(name);
  committed[name] = content;
  return content;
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
  for (const std::string& name : List(isChosen)) before[name] = Read(name);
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
  // Everything that needs room comes first, so a full disk stops us before any file is replaced.
  for (const auto& [name, content] : changes) {
    if (content) files->Write(name + temporarySuffix, 0, *content);
  }
  AppendToJournal();
  for (const auto& [name, content] : changes) {
    if (content) {
      files->Rename(name + temporarySuffix, name);
    } else {
      files->Remove(name);
      files->Remove(name + temporarySuffix);
    }
    unflushed.insert(name);
  }
  for (auto& [name, content] : changes) committed[name] = std::move(content);
  changes.clear();
  if (journalSize >= checkpointSize) Checkpoint();
}

void DataDirectory::MoveDamagedFilesAside() {
  while (!toSetAside.empty()) {
    const std::string& name = *toSetAside.begin();
    const std::vector<std::string> names = files->List();
    const auto exists = [&](const std::string& one) { return std::ranges::count(names, one) > 0; };
    std::string aside = name + damagedSuffix;
    for (int number = 2; exists(aside); ++number) {
      aside = name + damagedSuffix + "-" + std::to_string(number);
    }
    if (exists(name)) files->Rename(name, aside);
    toSetAside.erase(toSetAside.begin());
  }
}

void DataDirectory::AppendToJournal() {
  const std::string record = EncodeJournalRecord(changes);
  files->Write(journalName, journalSize, record);
  files->Sync(journalName);
  if (!isJournalNameFlushed) files->SyncDirectory();
  isJournalNameFlushed = true;
  journalSize += record.size();
}

void DataDirectory::Checkpoint() {
  // After a failed commit the journal may be all that holds the files together.
  if (!changes.empty()) return;
  try {
    for (const std::string& name : unflushed) files->Sync(name);
    if (!unflushed.empty()) files->SyncDirectory();
    unflushed.clear();
    files->Remove(journalName);
    journalSize = 0;
    isJournalNameFlushed = false;
  } catch (const StorageError& error) {
    LogWarning("The save journal stays for now: {}", error.what());
  }
}

}  // namespace gridwright
