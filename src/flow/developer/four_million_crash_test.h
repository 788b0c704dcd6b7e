#pragma once

#include "platform/scene/component.h"

namespace gridwright {

// Put it on an object to have something drift slowly through a long test on a device.
class FourMillionCrashTest final : public Component {
 public:
  void Tick() override;
};

}  // namespace gridwright
