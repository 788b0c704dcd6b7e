#include "platform/storage/disk_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/core/errors.h"

namespace gridwright {
namespace {

// Far above anything the game writes; a larger file is not worth the memory to find it damaged.
constexpr off_t largestFile = off_t{64} << 20;

std::string LastError() { return std::generic_category().message(errno); }

StorageTrouble TroubleOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return StorageTrouble::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return StorageTrouble::ReadOnly;
    default:
      return StorageTrouble::Other;
  }
}

FileKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::Plain;
  if (S_ISLNK(mode)) return FileKind::Link;
  if (S_ISDIR(mode)) return FileKind::Folder;
  return FileKind::Other;
}

class Descriptor {
 public:
  explicit Descriptor(int opened) : number(opened) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(number);
  }

  bool IsOpen() const { return number >= 0; }

  const int number;
};

class DiskFiles final : public FileOperations {
 public:
  DiskFiles(std::string directoryPath, Durability wanted)
      : path(std::move(directoryPath)),
        durability(wanted),
        directory(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!directory.IsOpen() || access(path.c_str(), R_OK | W_OK | X_OK) != 0) {
      throw FatalError("cannot use the data directory " + path + ": " + LastError());
    }
    // Locking the directory itself leaves no file behind, and the lock ends with the process. A
    // file system without locks is no reason to refuse to play.
    if (flock(directory.number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      throw FatalError("another copy of the game is already using the data directory " + path);
    }
  }

  std::vector<std::string> List() override {
    std::vector<std::string> names;
    try {
      for (const auto& entry : std::filesystem::directory_iterator(path)) {
        names.push_back(entry.path().filename());
      }
    } catch (const std::filesystem::filesystem_error& error) {
      throw StorageError("cannot list " + path + ": " + error.code().message());
    }
    return names;
  }

  FileKind KindOf(const std::string& name) override {
    struct stat status = {};
    if (fstatat(directory.number, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
      return KindOfMode(status.st_mode);
    }
    Check(errno == ENOENT, "look at", name);
    return FileKind::Missing;
  }

  std::optional<std::string> Read(const std::string& name) override {
    // A link could lead anywhere, so it is read as what it is: no file of ours.
    const Descriptor file = Open(name, O_RDONLY | O_NOFOLLOW);
    if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
    if (!file.IsOpen() && errno == ELOOP) {
      throw StorageError("cannot read " + path + "/" + name + ": it is a symbolic link");
    }
    struct stat status = {};
    Check(file.IsOpen() && fstat(file.number, &status) == 0, "read", name);
    if (S_ISDIR(status.st_mode))
      throw StorageError("cannot read " + path + "/" + name + ": it is a folder");
    if (!S_ISREG(status.st_mode) || status.st_size > largestFile) {
      throw StorageError("cannot read " + path + "/" + name + ": not a plain file of a sane size");
    }
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t count =
          TEMP_FAILURE_RETRY(read(file.number, &bytes[done], bytes.size() - done));
      Check(count >= 0, "read", name);
      if (count == 0) bytes.resize(done);
      done += static_cast<std::size_t>(count);
    }
    return bytes;
  }

  void Write(const std::string& name, std::size_t offset, std::string_view bytes) override {
    const Descriptor file = Open(name, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
    struct stat status = {};
    Check(file.IsOpen() && fstat(file.number, &status) == 0, "write", name);
    const auto kept = static_cast<off_t>(offset);
    if (status.st_size != kept) Check(ftruncate(file.number, kept) == 0, "write", name);
    while (!bytes.empty()) {
      const ssize_t count = TEMP_FAILURE_RETRY(write(file.number, bytes.data(), bytes.size()));
      Check(count > 0, "write", name);
      bytes.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  void Rename(const std::string& from, const std::string& to) override {
    // Renaming over a file makes ext4 write the new one out first, to protect programs that never
    // flush. That would double a commit's waits for the disk; swapping the two names does not.
    const auto move = [&](unsigned how) {
      return renameat2(directory.number, from.c_str(), directory.number, to.c_str(), how) == 0;
    };
    if (KindOf(to) == FileKind::Plain && move(RENAME_EXCHANGE)) return Remove(from);
    Check(move(0), "replace", to);
  }

  void Remove(const std::string& name) override {
    // A folder under one of our names is not ours to delete, and must not fail every commit.
    const int result = unlinkat(directory.number, name.c_str(), 0);
    Check(result == 0 || errno == ENOENT || errno == EISDIR, "remove", name);
  }

  void Sync(const std::string& name) override {
    if (durability == Durability::SurvivesKill) return;
    const Descriptor file = Open(name, O_RDONLY);
    if (!file.IsOpen() && errno == ENOENT) return;
    Check(file.IsOpen() && fdatasync(file.number) == 0, "flush", name);
  }

  void SyncDirectory() override {
    if (durability == Durability::SurvivesKill) return;
    // Some file systems cannot flush a directory, and say so with EINVAL.
    Check(fsync(directory.number) == 0 || errno == EINVAL, "flush", ".");
  }

 private:
  // Non-blocking, so that a pipe under one of our names cannot hang the game.
  Descriptor Open(const std::string& name, int flags) const {
    return Descriptor(openat(directory.number, name.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666));
  }

  void Check(bool succeeded, const char* action, const std::string& name) const {
    if (succeeded) return;
    const int error = errno;
    const std::string cause = std::generic_category().message(error);
    throw StorageError(std::string("cannot ") + action + " " + path + "/" + name + ": " + cause,
                       TroubleOf(error));
  }

  std::string path;
  Durability durability;
  Descriptor directory;
};

}  // namespace

std::unique_ptr<FileOperations> OpenDiskFiles(const std::string& directory, Durability durability) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) {
    throw FatalError("cannot use the data directory " + directory + ": " + error.message());
  }
  return std::make_unique<DiskFiles>(directory, durability);
}

}  // namespace gridwright
