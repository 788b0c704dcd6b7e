#pragma once

#include <cstdint>

namespace gridwright {

// How a build, an upgrade, a repair or a clearing is paid for.
enum class Pay : std::uint8_t {
  Money,   // game money: the slow path, with a countdown
  Keys,    // special keys: no countdown
  Reload,  // the saved town is being rebuilt: no charge, and nothing new enters the saved lists
  Free,    // no charge, but recorded like a purchase: the first layout, a free repair
};

constexpr bool IsCharged(Pay pay) { return pay == Pay::Money || pay == Pay::Keys; }

}  // namespace gridwright
