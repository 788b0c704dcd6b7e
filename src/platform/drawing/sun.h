#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "platform/core/maths.h"

namespace gridwright {

// The way sunlight travels, for each unit that it falls.
inline constexpr glm::vec3 sunRay{-0.58F, -1, 0.38F};

// Shadows are flat and lie just above the ground, on paths, yards and kerbs too. What stays below
// this height casts none.
inline constexpr float shadowHeight = 0.2F;

// A box grown by the shadow that anything inside it casts on the ground.
inline Bounds WithShadow(const Bounds& box) {
  const glm::vec3 reach = glm::vec3(sunRay.x, 0, sunRay.z) * std::max(box.max.y, 0.0F);
  Bounds grown{glm::min(box.min, box.min + reach), glm::max(box.max, box.max + reach)};
  grown.min.y = std::min(grown.min.y, 0.0F);
  return grown;
}

// Where the shadow of a point falls: straight down the sun's rays onto the ground, from no lower
// than the ground.
inline glm::vec3 ShadowOf(glm::vec3 point) {
  const float height = std::max(point.y, 0.0F);
  return {point.x + sunRay.x * height, 0, point.z + sunRay.z * height};
}

}  // namespace gridwright
