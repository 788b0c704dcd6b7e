/*
 * Turns finger events into clicks: they keep `isFingerInside` up to date, and a finger that lifts
 * inside goes through Press, which raises OnClick if the button can act.
 */
#include "platform/controls/widgets/button.h"

#include "platform/controls/input/finger.h"
#include "platform/controls/layout/canvas.h"

namespace gridwright::ui {

void Button::Press() {
  if (Object().IsActive() && IsEnabled() && IsInteractable(Object())) OnClick.Raise();
}

void Button::FingerDown(Vec2 /*point*/) { isFingerInside = true; }

void Button::FingerMoved(Vec2 point) {
  // A finger rolls a little as it lifts.
  constexpr float slack = 16;
  isFingerInside = GetFrame().ScreenRect().Grown(slack * ScreenScale()).Contains(point);
}

void Button::FingerUp(Vec2 point) {
  FingerMoved(point);
  if (isFingerInside) Press();
}

bool Button::LooksPressed() const {
  // `isFingerInside` keeps its value after the finger has lifted, so holding is tested as well.
  return showsPress && isFingerInside && Finger::Get().IsHolding(*this);
}

}  // namespace gridwright::ui
