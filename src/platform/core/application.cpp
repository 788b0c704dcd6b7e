/*
 * Hands out GRIDWRIGHT_VERSION, a macro that must expand to text here.
 */
#include "platform/core/application.h"

namespace gridwright {

std::string_view GameVersion() { return GRIDWRIGHT_VERSION; }

}  // namespace gridwright
