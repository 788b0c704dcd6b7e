/*
 * Samples a quadratic Bézier curve by interpolating twice between the two ends and a low control
 * point midway.
 */
#include "construction/wires/wire_curve.h"

namespace gridwright {

std::vector<Vec3> WireCurve(Vec3 from, Vec3 to) {
  constexpr int vertexCount = 12;
  // With both ends at height 8, the control point is at 16 * 0.0625 = 1, and the middle at 2 + 0.5
  // + 2 = 4.5.
  const Vec3 control = (from + to) * Vec3{0.5F, 0.0625F, 0.5F};
  std::vector<Vec3> points;
  points.reserve(vertexCount + 1);
  for (int step = 0; step <= vertexCount; ++step) {
    const float share = static_cast<float>(step) / vertexCount;
    points.push_back(glm::mix(glm::mix(from, control, share), glm::mix(control, to, share), share));
  }
  return points;
}

}  // namespace gridwright
