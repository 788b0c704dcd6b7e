/*
 * Starts the game, and starts it afresh when play ends in any way but closing. Launch reads the
 * arguments and plays from the start scene. If the process cannot be relaunched, it plays once
 * more from a scene for that failure, and exits with an error code.
 */
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/command_line.h"
#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/host/window_host.h"
#include "platform/services/relaunch.h"
#include "scenes/start/failed_relaunch_scene.h"
#include "scenes/start/start_scene.h"

namespace gridwright {
namespace {

// Takes a copy of the options, so the screen size and seed set here do not carry over into a
// second call.
Ending Play(CommandLine line, SceneRecipe (*firstScene)()) {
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
  return PlayInWindow(window, launch, firstScene());
}

int Launch(int argc, char** argv) {
  const auto line = ReadCommandLine(argc, argv);
  if (!line || Play(*line, StartScene) == Ending::Closed) return EXIT_SUCCESS;
  try {
    RelaunchProcess(argv);
  } catch (const FatalError& failure) {
    // Only logged, so that control goes on to the scene below. Other exceptions end the program in
    // main.
    LogError("{}", failure.what());
  }
  Play(*line, FailedRelaunchScene);
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace gridwright

int main(int argc, char** argv) try {
  return gridwright::Launch(argc, argv);
} catch (const std::exception& failure) {
  std::fprintf(stderr, "gridwright: %s\n", failure.what());
  return EXIT_FAILURE;
}
