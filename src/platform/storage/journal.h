#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridwright {

// The new content of files by name; nothing stands for a removal.
using FileChanges = std::map<std::string, std::optional<std::string>>;

// Enough of a file's content to tell it from any other that could lie under its name.
struct Fingerprint {
  static Fingerprint Of(std::string_view content);

  bool operator==(const Fingerprint&) const = default;

  std::uint64_t size = 0;
  std::uint64_t checksum = 0;
};

// What files held before a commit, by name; nothing stands for a missing file.
using FileFingerprints = std::map<std::string, std::optional<Fingerprint>>;

// One commit as a checksummed record, to be appended to the journal. It names what each file it
// changes held before, unless an earlier record of the same journal already did.
std::string EncodeJournalRecord(const FileChanges& changes, const FileFingerprints& before);

struct JournalContents {
  FileChanges changes;  // Of all whole records, later ones over earlier ones.
  // What each file held before the first record that changed it.
  FileFingerprints before;
  // Every content that each file was given, in order: a file may still hold any of them, or, after
  // a power cut, the start of one.
  std::map<std::string, std::vector<std::optional<std::string>>> given;
  std::size_t wholeSize = 0;  // Where the whole records end, and a torn one may begin.

  // Whether a file's content is one that the journal's commits could have left under its name.
  bool CouldHaveLeft(const std::string& name, const std::optional<std::string>& content) const;
};

JournalContents DecodeJournal(std::string_view journal);

}  // namespace gridwright
