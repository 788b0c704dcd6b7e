#pragma once

#include "platform/controls/control.h"

namespace gridwright::ui {

// For the body of a world canvas that may be nudged or hung below its object. Of two children it
// shows the one on the object's side, and slides it along its edge to point at the object.
class BubbleTails final : public Control {
 public:
  void Arrange(Vec2 size, std::span<Slot> children) const override;

  Handle<Frame> downwards;
  Handle<Frame> upwards;
  // How near the middle of a tail may come to a corner.
  float cornerGap = 0;
};

}  // namespace gridwright::ui
