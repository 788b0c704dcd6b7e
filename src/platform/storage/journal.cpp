#include "platform/storage/journal.h"

#include <cstdint>
#include <cstring>
#include <utility>

// A record is a piece (a 64-bit length and that many bytes) followed by the piece's checksum. The
// piece holds, for each file, its name as a piece, 1 and its content as a piece, or 0 for a
// removal.

namespace gridwright {
namespace {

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

std::optional<FileChanges> TakeRecord(std::string_view& in) {
  auto body = TakePiece(in);
  if (!body || TakeNumber(in) != Checksum(*body)) return std::nullopt;
  FileChanges changes;
  while (!body->empty()) {
    const auto name = TakePiece(*body);
    const auto hasContent = TakeNumber(*body);
    if (!name || !hasContent || !IsPlainFileName(*name)) return std::nullopt;
    auto& content = changes[std::string(*name)];
    if (*hasContent == 0) continue;
    content = TakePiece(*body);
    if (!content) return std::nullopt;
  }
  return changes;
}

}  // namespace

std::string EncodeJournalRecord(const FileChanges& changes) {
  std::string body;
  for (const auto& [name, content] : changes) {
    PutPiece(body, name);
    PutNumber(body, content ? 1 : 0);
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
  while (auto changes = TakeRecord(rest)) {
    for (auto& [name, content] : *changes) contents.changes[name] = std::move(content);
    contents.wholeSize = journal.size() - rest.size();
  }
  return contents;
}

}  // namespace gridwright
