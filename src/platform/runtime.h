#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/per_run.h"
#include "platform/storage/disk_files.h"

namespace gridwright {

struct LaunchOptions {
  // Reads "1280x720"; throws FatalError for anything that is no usable size.
  void SetScreenSize(std::string_view text);

  int screenWidth = 1280;
  int screenHeight = 720;
  std::uint64_t seed = 1;
  // When empty, files and preferences last only as long as the launch.
  std::string dataDirectory;
  Durability durability = Durability::SurvivesPowerCut;
  // For tests: gives the files to use in place of the data directory, such as ones that fail.
  std::function<std::unique_ptr<FileOperations>()> openFiles;
};

// One launch of the game, without a window: it owns all per-run state and advances it a frame at a
// time. Destroying it is quitting, which runs no steps and saves nothing new.
class Runtime {
 public:
  static constexpr double frameSeconds = 1.0 / 60;

  explicit Runtime(const LaunchOptions& options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Runs a frame and saves what it changed.
  void RunFrame(double realSeconds = frameSeconds);
  // The same in two steps, as a window runs it: the frame's picture goes to the renderer between
  // them, so that the disk takes the frame's changes while the picture is being filled.
  void RunFrameUnsaved(double realSeconds = frameSeconds);
  void SaveFrame();
  // Whole frames of 1/60 s.
  void RunFor(double seconds);

 private:
  RunStore store;
  bool isInsideFrame = false;
};

}  // namespace gridwright
