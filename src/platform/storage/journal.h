#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gridwright {

// The new content of files by name; nothing stands for a removal.
using FileChanges = std::map<std::string, std::optional<std::string>>;

// One commit as a checksummed record, to be appended to the journal.
std::string EncodeJournalRecord(const FileChanges& changes);

struct JournalContents {
  FileChanges changes;        // Of all whole records, later ones over earlier ones.
  std::size_t wholeSize = 0;  // Where the whole records end, and a torn one may begin.
};

JournalContents DecodeJournal(std::string_view journal);

}  // namespace gridwright
