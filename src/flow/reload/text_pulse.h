#pragma once

#include <algorithm>

namespace gridwright {

// Takes a loading text's opacity down to a quarter and up again, a step at a time.
class TextPulse {
 public:
  void Step(float& alpha) {
    if (alpha >= 1) step = -stride;
    if (alpha <= 0.25F) step = stride;
    alpha = std::min(alpha + step, 1.0F);
  }

 private:
  static constexpr float stride = 0.15F;

  float step = -stride;
};

}  // namespace gridwright
