/*
 * Puts a FileOperations in front of the FakeDisk's memory files that can fail on demand and
 * records what has not been flushed. The records live in the disk and not in the FakeFiles, so
 * they carry over from one launch to the next. The two Without functions work on copies and leave
 * the disk as it is.
 */
#include "support/fake_disk.h"

namespace gridwright {
namespace {

class FakeFiles final : public FileOperations {
 public:
  explicit FakeFiles(FakeDisk& disk) : disk(disk) {}

  std::vector<std::string> List() override { return Step().List(); }
  FileKind KindOf(const std::string& name) override { return Step().KindOf(name); }
  std::optional<std::string> Read(const std::string& name) override { return Step().Read(name); }

  void Write(const std::string& name, std::size_t offset, std::string_view bytes) override {
    // Asked just once, since `fails` may count its calls. The name must be checked before the
    // write below creates it.
    const bool fails = disk.fails();
    if (!disk.files.contents.contains(name)) disk.unflushedNames.insert(name);
    // Keeps an earlier entry: after appends at 100 and 150, the flushed size stays 100.
    disk.flushedSizes.try_emplace(name, offset);
    disk.files.Write(name, offset, fails ? bytes.substr(0, bytes.size() / 2) : bytes);
    if (fails) Fail();
  }

  void Rename(const std::string& from, const std::string& to) override {
    Step().Rename(from, to);
    disk.replaced.insert(to);
    // The unflushed bytes move along with the file to its new name.
    if (const auto size = disk.flushedSizes.extract(from)) disk.flushedSizes[to] = size.mapped();
  }

  void Remove(const std::string& name) override {
    Step().Remove(name);
    disk.flushedSizes.erase(name);
  }

  void Sync(const std::string& name) override {
    Step();
    ++disk.flushes;
    disk.flushedSizes.erase(name);
  }

  void SyncDirectory() override {
    Step();
    ++disk.flushes;
    disk.unflushedNames.clear();
  }

 private:
  void Fail() const {
    const bool isFull = disk.failure == StorageTrouble::DiskFull;
    throw StorageError(isFull ? "no space left" : "the disk refuses", disk.failure);
  }

  // Fails before the files are touched, so a refused operation changes nothing; only Write leaves
  // a part behind.
  MemoryFiles& Step() {
    if (disk.fails()) Fail();
    return disk.files;
  }

  FakeDisk& disk;
};

}  // namespace

std::unique_ptr<FileOperations> FakeDisk::Open() { return std::make_unique<FakeFiles>(*this); }

LaunchOptions FakeDisk::Launch() {
  // The lambda holds `this`, so the disk must outlive every runtime launched from it.
  return {.openFiles = [this] { return Open(); }};
}

FileContents FakeDisk::WithoutUnflushedBytes() const {
  FileContents left = files.contents;
  for (const auto& [name, size] : flushedSizes) left.at(name).resize(size);
  return left;
}

FileContents FakeDisk::WithoutUnflushedNames() const {
  FileContents left = WithoutUnflushedBytes();
  // Names that have been renamed or removed since may still be in the set; erasing an absent one
  // does nothing.
  for (const std::string& name : unflushedNames) left.erase(name);
  return left;
}

}  // namespace gridwright
