#pragma once

#include "platform/core/maths.h"
#include "state/ranks/ranks.h"

namespace gridwright {

// How far the camera rig may go at each rank, from content/camera.json.
struct CameraMovementAreaData {
  static constexpr float rigHeight = 25;

  // Flat, at the rig's height.
  static Bounds GetConstraints(Ranks rank);
};

}  // namespace gridwright
