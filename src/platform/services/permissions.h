#pragma once

#include <string_view>

namespace gridwright {

// Asks the player for one of a phone's permissions, and returns whether it was granted. A desktop
// has none to withhold.
inline bool RequestPermission(std::string_view /*permission*/) { return true; }

}  // namespace gridwright
