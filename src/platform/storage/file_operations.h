#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gridwright {

// Why the disk refused, as far as the player can do something about it.
enum class StorageTrouble { Other, DiskFull, ReadOnly };

// A file operation failed. The message names the file and the cause.
class StorageError : public std::runtime_error {
 public:
  explicit StorageError(const std::string& message, StorageTrouble why = StorageTrouble::Other)
      : std::runtime_error(message), trouble(why) {}

  StorageTrouble trouble;
};

// What lies under a name. Only plain files are read; the rest may be moved, and links are never
// followed.
enum class FileKind { Missing, Plain, Link, Folder, Other };

// The few things storage does to the files of one directory. It is an interface so that tests can
// cut or fail every single step. Names are plain file names; every failure throws `StorageError`.
class FileOperations {
 public:
  virtual ~FileOperations() = default;

  virtual std::vector<std::string> List() = 0;
  virtual FileKind KindOf(const std::string& name) = 0;
  // Nothing when there is no such file. Throws for anything but a plain file.
  virtual std::optional<std::string> Read(const std::string& name) = 0;
  // Keeps the first `offset` bytes and replaces the rest. Creates the file when it is missing.
  virtual void Write(const std::string& name, std::size_t offset, std::string_view bytes) = 0;
  // Replaces `to` in one step.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // A missing file is no error.
  virtual void Remove(const std::string& name) = 0;
  // Returns once the file's bytes would survive a power cut. A missing file is no error.
  virtual void Sync(const std::string& name) = 0;
  // The same for the creations, renames and removals so far.
  virtual void SyncDirectory() = 0;
};

}  // namespace gridwright
