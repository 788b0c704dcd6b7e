#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "support/temporary_directory.h"

namespace gridwright {

// A file system of its own and of the given size, for as long as it lives. Only root can mount one:
// elsewhere `whyNot` says so, and the test should skip with it.
class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes) : options("size=" + std::to_string(bytes)) {
    if (geteuid() != 0) {
      whyNot = "only root can mount a small file system for this test";
    } else if (mount("gridwright", mountPoint.path.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      whyNot = std::string("cannot mount a small file system: ") + std::strerror(errno);
    }
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (whyNot.empty()) umount2(mountPoint.path.c_str(), MNT_DETACH);
  }

  // Takes all the room but about `left` bytes.
  void Fill(std::size_t left = 0) {
    std::ofstream filler(FillerPath(), std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) filler.flush();
    filler.close();
    std::filesystem::resize_file(FillerPath(), std::filesystem::file_size(FillerPath()) - left);
  }
  void Free() { std::filesystem::remove(FillerPath()); }

  void SetReadOnly(bool isReadOnly) {
    const unsigned long flags = MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0);
    if (mount("gridwright", mountPoint.path.c_str(), "tmpfs", flags, options.c_str()) != 0) {
      throw std::runtime_error(std::string("cannot remount: ") + std::strerror(errno));
    }
  }

  // Where the game's own files go; the filler lies beside it.
  std::string Directory() const { return mountPoint.path + "/town"; }

  std::string whyNot;

 private:
  std::string FillerPath() const { return mountPoint.path + "/filler"; }

  TemporaryDirectory mountPoint;
  std::string options;
};

}  // namespace gridwright
