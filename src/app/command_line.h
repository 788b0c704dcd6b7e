#pragma once

#include <optional>

#include "platform/host/window.h"
#include "platform/runtime.h"

namespace gridwright {

struct CommandLine {
  LaunchOptions launch;
  bool isSizeGiven = false;
  WindowMode windowMode = WindowMode::Windowed;
  bool isVerbose = false;
};

// Nothing when it only asked for the help or the version, which have then been printed. Throws for
// a bad option.
std::optional<CommandLine> ReadCommandLine(int argc, const char* const* argv);

}  // namespace gridwright
