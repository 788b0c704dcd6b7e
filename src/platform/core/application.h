#pragma once

#include <string_view>

#include "platform/core/per_run.h"

namespace gridwright {

// Such as "1.0.0".
std::string_view GameVersion();

struct Application : PerRun<Application> {
  // Set it, and whoever runs the frames quits after this one and launches the game afresh.
  bool wantsRelaunch = false;
  // The same as closing the window.
  bool wantsQuit = false;
};

}  // namespace gridwright
