/*
 * Turns a camera's position and rotation into three axes, and measures along them to build the
 * clip matrix, to test boxes against the view and to bound the view between two heights.
 */
#include "platform/drawing/viewpoint.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <limits>

namespace gridwright {

Viewpoint::Viewpoint(Vec3 position, Quat rotation, Vec2 halfSize)
    : position(position),
      right(rotation * worldRight),
      up(rotation * worldUp),
      forward(rotation * worldForward),
      halfSize(halfSize) {}

Mat4 Viewpoint::WorldToClip() const {
  const auto row = [this](Vec3 axis, float reach) {
    // With a reach of 50, a point 25 along the axis from the camera comes out at 0.5.
    return Vec4(axis, -glm::dot(axis, position)) / reach;
  };
  return glm::transpose(
      Mat4(row(right, halfSize.x), row(up, halfSize.y), row(forward, depth), Vec4(0, 0, 0, 1)));
}

bool Viewpoint::Sees(const Bounds& box) const {
  const Vec3 offset = (box.min + box.max) * 0.5F - position;
  const Vec3 extent = (box.max - box.min) * 0.5F;
  const auto overlaps = [&](Vec3 axis, float reach) {
    // Only the camera's own axes are tried, so a box just past a corner may still count as seen.
    return std::abs(glm::dot(offset, axis)) <= reach + glm::dot(extent, glm::abs(axis));
  };
  return overlaps(right, halfSize.x) && overlaps(up, halfSize.y) && overlaps(forward, depth);
}

Bounds Viewpoint::Reach(float lowest, float highest) const {
  constexpr float far = std::numeric_limits<float>::max();
  // A level view would divide by zero; the tiny slope gives a huge distance instead, which the
  // clamp below cuts to the depth.
  const float slope = std::abs(forward.y) < 1e-6F ? 1e-6F : forward.y;
  Bounds reach{Vec3(far), Vec3(-far)};
  for (const float x : {-halfSize.x, halfSize.x}) {
    for (const float y : {-halfSize.y, halfSize.y}) {
      const Vec3 corner = position + right * x + up * y;
      for (const float height : {lowest, highest}) {
        const Vec3 point =
            corner + forward * std::clamp((height - corner.y) / slope, -depth, depth);
        reach = {glm::min(reach.min, point), glm::max(reach.max, point)};
      }
    }
  }
  return reach;
}

}  // namespace gridwright
