#pragma once

#include <glm/vec3.hpp>

namespace gridwright {

// The way sunlight travels, for each unit that it falls.
inline constexpr glm::vec3 sunRay{-0.58F, -1, 0.38F};

// Shadows are flat and lie just above the ground, on paths, yards and kerbs too. What stays below
// this height casts none.
inline constexpr float shadowHeight = 0.2F;

}  // namespace gridwright
