#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/runtime.h"
#include "platform/storage/memory_files.h"

namespace gridwright {

using FileContents = std::map<std::string, std::string>;

// A data directory in memory that outlives launches, fails on demand, and knows what a power cut
// would leave of it.
struct FakeDisk {
  std::unique_ptr<FileOperations> Open();
  LaunchOptions Launch();

  // The worst that a power cut can do while it keeps the names: unflushed bytes are gone.
  FileContents WithoutUnflushedBytes() const;
  // And the worst it can do to the names: whatever was created since the last flush of the
  // directory is gone, except for the files that replaced another.
  FileContents WithoutUnflushedNames() const;

  MemoryFiles files;
  // Asked before every operation. A write that fails leaves half of its bytes.
  std::function<bool()> fails = [] { return false; };
  StorageTrouble failure = StorageTrouble::DiskFull;
  int flushes = 0;
  std::set<std::string> replaced;  // The targets of all renames.

  std::map<std::string, std::size_t> flushedSizes;  // Of the files with unflushed bytes.
  std::set<std::string> unflushedNames;
};

}  // namespace gridwright
