#pragma once

#include <vector>

#include "platform/core/maths.h"

namespace gridwright {

// The 13 points of a wire that hangs between two points of the world. With both ends at one height,
// its middle hangs at 9/16 of it.
std::vector<Vec3> WireCurve(Vec3 from, Vec3 to);

}  // namespace gridwright
