/*
 * Passes on four touchscreen signals as events that carry the current position, and settles on
 * release whether the touch was a swipe. OnEnable and OnDisable are a pair: the subscriptions last
 * only while the component is enabled.
 */
#include "interface/touch/touch_input.h"

#include "platform/input/touchscreen.h"

namespace gridwright {

void TouchInput::OnEnable() {
  Touchscreen& screen = Touchscreen::Get();
  screen.OnPress.Subscribe(*this, [this] {
    // Cleared before the event goes out, so that its listeners do not see the result of the
    // previous touch.
    isSwiping = false;
    OnStartTouch.Raise(GetCurrentTouchPos());
  });
  screen.OnRelease.Subscribe(*this, [this] {
    isSwiping = IsSwipe();
    OnEndTouch.Raise(GetCurrentTouchPos());
  });
  screen.OnHold.Subscribe(*this, [this] { OnStartHold.Raise(GetCurrentTouchPos()); });
  screen.OnHoldEnd.Subscribe(*this, [this] { OnEndHold.Raise(GetCurrentTouchPos()); });
}

void TouchInput::OnDisable() {
  Touchscreen& screen = Touchscreen::Get();
  for (Event<>* action : {&screen.OnPress, &screen.OnRelease, &screen.OnHold, &screen.OnHoldEnd}) {
    action->Unsubscribe(*this);
  }
}

Vec2 TouchInput::GetCurrentTouchPos() { return Touchscreen::Get().Position(); }

Vec2 TouchInput::TouchStartPosition() { return Touchscreen::Get().StartPosition(); }

bool TouchInput::IsSwipe() {
  constexpr float shortestSwipe = 10;
  const Vec2 travel = glm::abs(GetCurrentTouchPos() - TouchStartPosition());
  // Each axis is judged alone: a travel of 10 by 0 is a swipe, one of 9 by 9 is not, though it is
  // longer in a straight line.
  return travel.x >= shortestSwipe || travel.y >= shortestSwipe;
}

}  // namespace gridwright
