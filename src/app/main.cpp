#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/command_line.h"
#include "platform/core/log.h"
#include "platform/host/window_host.h"
#include "scenes/level_scene.h"

namespace gridwright {
namespace {

void Play(CommandLine line) {
  LaunchOptions& launch = line.launch;
  if (line.isVerbose) SetLogLevel(LogLevel::Debug);
  // A directory that cannot be used is refused before any window appears.
  OpenDiskFiles(launch.dataDirectory, launch.durability);

  Window window({launch.screenWidth, launch.screenHeight}, line.windowMode);
  if (line.windowMode == WindowMode::Fullscreen && !line.isSizeGiven) {
    launch.screenWidth = window.Size().x;
    launch.screenHeight = window.Size().y;
  }
  do {
    launch.seed = std::random_device()();
  } while (PlayInWindow(window, launch, LevelScene()) == Ending::Relaunch);
}

}  // namespace
}  // namespace gridwright

int main(int argc, char** argv) try {
  if (const auto line = gridwright::ReadCommandLine(argc, argv)) gridwright::Play(*line);
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "gridwright: %s\n", failure.what());
  return EXIT_FAILURE;
}
