/*
 * Keeps whole files as strings in a map sorted by name, where a missing file reads as nullopt and
 * an empty one as an empty string.
 */
#include "platform/storage/memory_files.h"

#include <utility>

namespace gridwright {

std::vector<std::string> MemoryFiles::List() {
  std::vector<std::string> names;
  names.reserve(contents.size());
  for (const auto& [name, bytes] : contents) names.push_back(name);
  return names;
}

std::optional<std::string> MemoryFiles::Read(const std::string& name) {
  const auto found = contents.find(name);
  if (found == contents.end()) return std::nullopt;
  return found->second;
}

void MemoryFiles::Write(const std::string& name, std::size_t offset, std::string_view bytes) {
  std::string& file = contents[name];
  // Drops everything from the offset on: "XY" written at 2 into "abcdef" leaves "abXY". An offset
  // past the end fills the gap with zero bytes.
  file.resize(offset);
  file += bytes;
}

void MemoryFiles::Rename(const std::string& from, const std::string& to) {
  auto file = contents.extract(from);
  if (file.empty()) throw StorageError("cannot rename " + from + ": no such file");
  contents[to] = std::move(file.mapped());
}

}  // namespace gridwright
