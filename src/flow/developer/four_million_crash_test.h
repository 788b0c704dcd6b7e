#pragma once

#include "platform/scene/scene_object.h"

namespace gridwright {

// Put it on an object to have something drift slowly through a long test on a device.
class FourMillionCrashTest final : public Component {
 public:
  void Tick() override {
    constexpr Vec3 goal{20, 20, 10};
    constexpr float stride = 0.01F;
    Object().SetPosition(StepTowards(Object().Position(), goal, stride));
  }
};

}  // namespace gridwright
