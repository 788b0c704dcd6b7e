/*
 * Push swings `travelled` between 0 and 1 with tweens for as long as a slider is set, and LateTick
 * turns that share into a screen position for the finger image.
 */
#include "flow/tutorial/slider_finger.h"

#include "platform/controls/layout/canvas.h"
#include "platform/controls/widgets/slider.h"
#include "platform/core/screen.h"
#include "platform/tween/tween.h"

namespace gridwright {

void SliderFinger::ShowOn(const ui::Slider* shown) {
  // Repeated calls with the same slider must not restart the movement.
  if (shown == slider.Get()) return;
  slider = shown;
  pushing.Stop();
  travelled = 0;
  if (slider) pushing = Run(Push());
}

void SliderFinger::LateTick() {
  fingerImage->Object().SetActive(static_cast<bool>(slider));
  if (!slider) return;
  const int value = slider->Value();
  // With the knob at 2 and `travelled` at 0.5, the tip lies halfway between the points for 2 and
  // 3.
  const Vec2 tip = Mix(slider->PointOf(value), slider->PointOf(value + 1), travelled);
  fingerImage->position = (tip - Screen::Get().safeMin) / ui::ScreenScale();
}

Routine SliderFinger::Push() {
  for (;;) {
    // The tween takes one second of the 1.5, so the finger rests for half a second at the far end.
    MoveTo(1, 1);
    co_await Seconds(1.5);
    MoveTo(0, 0.05F);
    co_await Seconds(0.2);
  }
}

void SliderFinger::MoveTo(float share, float seconds) {
  TweenValue(
      *this, "travelled", travelled, share, seconds, [this](float now) { travelled = now; },
      Ease::InOut);
}

}  // namespace gridwright
