#pragma once

#include "platform/controls/tweens.h"

namespace gridwright {

// Slides the body of a payment canvas or action menu into place when it is first shown.
class AnimControllerWorldCanvas final : public Component {
 public:
  static constexpr float slideSeconds = 0.25F;

  void Start() override { ui::MoveTo(*body, {0, 0}, slideSeconds); }

  Handle<SceneObject> body;
};

}  // namespace gridwright
