#include "platform/storage/journal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

// A record is a piece (a 64-bit length and that many bytes) followed by the piece's checksum. The
// piece holds entries of a name as a piece and a kind: what the commit did to the file (0 removed
// it, 1 gave it the content that follows as a piece) or what the file held before (2 the content
// whose fingerprint follows as a piece, 3 nothing).

namespace gridwright {
namespace {

enum Entry : std::uint64_t { Removed, Given, Held, WasMissing };

// FNV-1a. It only has to tell a whole record from a torn one.
std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  return hash;
}

void PutNumber(std::string& out, std::uint64_t number) {
  out.append(reinterpret_cast<const char*>(&number), sizeof number);
}

void PutPiece(std::string& out, std::string_view piece) {
  PutNumber(out, piece.size());
  out += piece;
}

std::optional<std::uint64_t> TakeNumber(std::string_view& in) {
  std::uint64_t number = 0;
  if (in.size() < sizeof number) return std::nullopt;
  std::memcpy(&number, in.data(), sizeof number);
  in.remove_prefix(sizeof number);
  return number;
}

std::optional<std::string_view> TakePiece(std::string_view& in) {
  const auto size = TakeNumber(in);
  if (!size || *size > in.size()) return std::nullopt;
  const std::string_view piece = in.substr(0, *size);
  in.remove_prefix(*size);
  return piece;
}

// A journal that came with someone else's saves must not reach outside the directory, nor name
// what cannot be a file in it: every later commit would fail, and nothing be saved again.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::string FingerprintBytes(const Fingerprint& print) {
  std::string bytes;
  PutNumber(bytes, print.size);
  PutNumber(bytes, print.checksum);
  return bytes;
}

std::optional<Fingerprint> TakeFingerprint(std::string_view& in) {
  auto bytes = TakePiece(in);
  if (!bytes) return std::nullopt;
  const auto size = TakeNumber(*bytes);
  const auto checksum = TakeNumber(*bytes);
  if (!size || !checksum || !bytes->empty()) return std::nullopt;
  return Fingerprint{*size, *checksum};
}

struct Record {
  FileChanges changes;
  FileFingerprints before;
};

std::optional<Record> TakeRecord(std::string_view& in) {
  auto body = TakePiece(in);
  if (!body || TakeNumber(in) != Checksum(*body)) return std::nullopt;
  Record record;
  while (!body->empty()) {
    const auto name = TakePiece(*body);
    const auto kind = TakeNumber(*body);
    if (!name || !kind || !IsPlainFileName(*name)) return std::nullopt;
    const std::string file(*name);
    switch (*kind) {
      case Removed:
        record.changes[file] = std::nullopt;
        break;
      case Given: {
        const auto content = TakePiece(*body);
        if (!content) return std::nullopt;
        record.changes[file] = std::string(*content);
        break;
      }
      case Held: {
        const auto print = TakeFingerprint(*body);
        if (!print) return std::nullopt;
        record.before[file] = *print;
        break;
      }
      case WasMissing:
        record.before[file] = std::nullopt;
        break;
      default:
        return std::nullopt;
    }
  }
  return record;
}

}  // namespace

Fingerprint Fingerprint::Of(std::string_view content) {
  return {content.size(), Checksum(content)};
}

std::string EncodeJournalRecord(const FileChanges& changes, const FileFingerprints& before) {
  std::string body;
  for (const auto& [name, print] : before) {
    PutPiece(body, name);
    PutNumber(body, print ? Held : WasMissing);
    if (print) PutPiece(body, FingerprintBytes(*print));
  }
  for (const auto& [name, content] : changes) {
    PutPiece(body, name);
    PutNumber(body, content ? Given : Removed);
    if (content) PutPiece(body, *content);
  }
  std::string record;
  record.reserve(body.size() + 2 * sizeof(std::uint64_t));
  PutPiece(record, body);
  PutNumber(record, Checksum(body));
  return record;
}

JournalContents DecodeJournal(std::string_view journal) {
  JournalContents contents;
  std::string_view rest = journal;
  while (auto record = TakeRecord(rest)) {
    // A file's state before the journal began is what its first mention says.
    contents.before.merge(record->before);
    for (auto& [name, content] : record->changes) {
      contents.given[name].push_back(content);
      contents.changes[name] = std::move(content);
    }
    contents.wholeSize = journal.size() - rest.size();
  }
  return contents;
}

bool JournalContents::CouldHaveLeft(const std::string& name,
                                    const std::optional<std::string>& content) const {
  if (const auto held = before.find(name); held != before.end()) {
    const bool isAsBefore = content ? held->second == Fingerprint::Of(*content) : !held->second;
    if (isAsBefore) return true;
  }
  const auto states = given.find(name);
  if (states == given.end()) return false;
  return std::ranges::any_of(states->second, [&](const std::optional<std::string>& state) {
    return content ? state && state->starts_with(*content) : !state;
  });
}

}  // namespace gridwright
