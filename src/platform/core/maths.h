#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The world is left-handed: x right, y up, z forward. The screen starts at its lower left.
namespace gridwright {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 worldRight{1, 0, 0};
inline constexpr Vec3 worldUp{0, 1, 0};
inline constexpr Vec3 worldForward{0, 0, 1};
inline constexpr Vec3 worldDown{0, -1, 0};
inline constexpr Quat noRotation{1, 0, 0, 0};

struct Ray {
  Vec3 origin{};
  Vec3 direction{};  // Of unit length.
};

// An axis-aligned box.
struct Bounds {
  Vec3 min{};
  Vec3 max{};
};

// Angles in degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);

// The angles of a rotation, each within [0, 360).
Vec3 ToEuler(Quat rotation);

// The rotation that points +z along `forward`; no rotation for a zero vector.
Quat LookAlong(Vec3 forward, Vec3 up = worldUp);

// One step from `from` towards `to` that never passes it.
Vec3 StepTowards(Vec3 from, Vec3 to, float longestStep);

// The smallest axis-aligned box around a transformed one.
Bounds Transformed(const Bounds& box, const Mat4& matrix);

}  // namespace gridwright
