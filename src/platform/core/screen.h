#pragma once

#include "platform/core/maths.h"
#include "platform/core/per_run.h"

namespace gridwright {

// The screen in pixels, fixed for the whole launch.
struct Screen : PerRun<Screen> {
  int width = 1280;
  int height = 720;
  // The corners of the part that no notch or rounded corner covers.
  Vec2 safeMin{0, 0};
  Vec2 safeMax{1280, 720};

  Vec2 Size() const { return {width, height}; }
};

}  // namespace gridwright
