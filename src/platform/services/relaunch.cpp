/*
 * Restarts the program through execvp, which returns only when it fails, so the throw is reached
 * just then, with errno's reason.
 */
#include "platform/services/relaunch.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/core/errors.h"

namespace gridwright {

void RelaunchProcess(char* const* argv) {
  execvp(argv[0], argv);
  throw FatalError(fmt::format("the game could not restart itself ({}); please start it again",
                               std::generic_category().message(errno)));
}

}  // namespace gridwright
