#pragma once

#include "platform/core/maths.h"

namespace gridwright {

// What an orthographic camera sees at one moment.
struct Viewpoint {
  // It sees this far both ways, so that a tall building beside the camera is never cut open.
  static constexpr float depth = 400;

  Viewpoint(Vec3 position, Quat rotation, Vec2 halfSize);

  Mat4 WorldToClip() const;
  bool Sees(const Bounds& box) const;
  // A box around all that is in view between two heights.
  Bounds Reach(float lowest, float highest) const;

  Vec3 position;
  Vec3 right;
  Vec3 up;
  Vec3 forward;
  Vec2 halfSize;  // In world units.
};

}  // namespace gridwright
