/*
 * Converts between quaternions and Euler angles and provides small helpers for steps and boxes.
 * FromEuler and ToEuler depend on the same order of axes, so a change to one needs the matching
 * change in the other.
 */
#include "platform/core/maths.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace gridwright {
namespace {

// Rounded to a thousandth of a degree, so that a half turn reads back as exactly 180.
float WrappedDegrees(float radians) {
  // Rounding before wrapping turns a tiny negative angle into 0 instead of 360; std::abs then
  // removes the sign of a negative zero.
  const float degrees = std::round(glm::degrees(radians) * 1000) / 1000;
  return degrees < 0 ? degrees + 360 : std::abs(degrees);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  // The rightmost factor of a quaternion product acts first, so the order reads backwards.
  return glm::angleAxis(radians.y, worldUp) * glm::angleAxis(radians.x, worldRight) *
         glm::angleAxis(radians.z, worldForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Rounding can push the sine slightly past 1, where asin would give NaN.
  const float sinePitch = glm::clamp(-axes[2].y, -1.0F, 1.0F);
  const float pitch = WrappedDegrees(std::asin(sinePitch));
  // Within about 0.26 degrees of vertical, the terms used for yaw and roll nearly vanish; the
  // whole turn goes to yaw instead.
  if (std::abs(sinePitch) > 0.99999F) {
    // Looking straight up or down, yaw and roll are the same turn.
    return {pitch, WrappedDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  }
  return {pitch, WrappedDegrees(std::atan2(axes[2].x, axes[2].z)),
          WrappedDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookAlong(Vec3 forward, Vec3 up) {
  // Normalising a zero vector would give NaN.
  if (glm::length(forward) < 1e-6F) return noRotation;
  return glm::quatLookAtLH(glm::normalize(forward), up);
}

Vec3 StepTowards(Vec3 from, Vec3 to, float longestStep) {
  const float distance = glm::distance(from, to);
  // Going from 0 to 10 in steps of 4 gives 4, 8 and then exactly 10.
  if (distance <= longestStep || distance == 0) return to;
  return from + (to - from) * (longestStep / distance);
}

Bounds Transformed(const Bounds& box, const Mat4& matrix) {
  const Vec3 centre = matrix * Vec4((box.min + box.max) * 0.5F, 1);
  const Vec3 half = (box.max - box.min) * 0.5F;
  // Sums how far each half edge reaches along the world axes, which spares transforming eight
  // corners. Half sizes 1 and 2 turned by 45 degrees about z reach 0.71 + 1.41 = 2.12 in x. The
  // matrix must be affine, since w is dropped.
  const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                     glm::abs(Vec3(matrix[2])) * half.z;
  return {centre - reach, centre + reach};
}

}  // namespace gridwright
