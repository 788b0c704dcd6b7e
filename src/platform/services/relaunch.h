#pragma once

namespace gridwright {

// Replaces this process with a new one, started by the same command line. Close the window and the
// data directory first. Throws FatalError if the program cannot be started.
[[noreturn]] void RelaunchProcess(char* const* argv);

}  // namespace gridwright
