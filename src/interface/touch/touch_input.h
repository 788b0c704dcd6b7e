#pragma once

#include "platform/core/maths.h"
#include "platform/routines/event.h"
#include "platform/scene/component.h"

namespace gridwright {

// Where the finger enters the game. The events carry its screen position and are raised for every
// touch, also one on a control: each listener decides what to ignore.
class TouchInput final : public Component {
 public:
  static constexpr int startOrder = -1;

  void OnEnable() override;
  void OnDisable() override;

  // Both keep their values after the finger lifts.
  static Vec2 GetCurrentTouchPos();
  static Vec2 TouchStartPosition();

  Event<Vec2> OnStartTouch;
  Event<Vec2> OnEndTouch;
  Event<Vec2> OnStartHold;
  Event<Vec2> OnEndHold;

  // Whether the last release was a swipe. It is settled before OnEndTouch is raised, and false
  // while the finger is down.
  bool isSwiping = false;

 private:
  static bool IsSwipe();
};

}  // namespace gridwright
