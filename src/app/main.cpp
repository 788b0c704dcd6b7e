#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/command_line.h"
#include "platform/core/log.h"
#include "platform/host/window_host.h"
#include "platform/services/relaunch.h"
#include "scenes/start/start_scene.h"

namespace gridwright {
namespace {

Ending Play(CommandLine line) {
  LaunchOptions& launch = line.launch;
  if (line.isVerbose) SetLogLevel(LogLevel::Debug);
  // A directory that cannot be used is refused before any window appears.
  OpenDiskFiles(launch.dataDirectory, launch.durability);

  Window window({launch.screenWidth, launch.screenHeight}, line.windowMode);
  window.Fill(OpeningColour());
  if (line.windowMode == WindowMode::Fullscreen && !line.isSizeGiven) {
    launch.screenWidth = window.Size().x;
    launch.screenHeight = window.Size().y;
  }
  launch.seed = std::random_device()();
  return PlayInWindow(window, launch, StartScene());
}

}  // namespace
}  // namespace gridwright

int main(int argc, char** argv) try {
  const auto line = gridwright::ReadCommandLine(argc, argv);
  if (line && gridwright::Play(*line) == gridwright::Ending::Relaunch) {
    gridwright::RelaunchProcess(argv);
  }
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "gridwright: %s\n", failure.what());
  return EXIT_FAILURE;
}
