#pragma once

#include <filesystem>
#include <string>

namespace gridwright {

// A data directory that starts empty and goes with this object. It lies under the working
// directory, because the temporary one may not be on a disk.
struct ScratchDirectory {
  ScratchDirectory() { std::filesystem::remove_all(path); }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory() { std::filesystem::remove_all(path); }

  std::string path = "gridwright-benchmark-saves";
};

}  // namespace gridwright
