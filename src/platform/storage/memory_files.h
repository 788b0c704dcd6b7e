#pragma once

#include <map>
#include <string>

#include "platform/storage/file_operations.h"

namespace gridwright {

// A directory that exists only in memory, for runs that are given no data directory.
class MemoryFiles : public FileOperations {
 public:
  std::vector<std::string> List() override;
  FileKind KindOf(const std::string& name) override {
    return contents.contains(name) ? FileKind::Plain : FileKind::Missing;
  }
  std::optional<std::string> Read(const std::string& name) override;
  void Write(const std::string& name, std::size_t offset, std::string_view bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& name) override { contents.erase(name); }
  void Sync(const std::string& /*name*/) override {}
  void SyncDirectory() override {}

  std::map<std::string, std::string> contents;
};

}  // namespace gridwright
