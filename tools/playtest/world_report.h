#pragma once

#include <string>

namespace gridwright {

// The running game's balances and buildings as one line of JSON.
std::string WorldAsJson(double secondsPlayed);

}  // namespace gridwright
