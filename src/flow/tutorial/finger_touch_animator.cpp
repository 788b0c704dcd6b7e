/*
 * Shows the finger for a number of whole bobs and hides it when they end or are stopped.
 */
#include "flow/tutorial/finger_touch_animator.h"

#include <cmath>

#include "platform/controls/layout/canvas.h"
#include "platform/controls/tweens.h"

namespace gridwright {

void FingerTouchAnimator::AnimateFinger(float durationForAnim, float speedOfAnimation) {
  bobbing.Stop();
  bobbing = Run(Bob(durationForAnim, 1 / speedOfAnimation));
}

void FingerTouchAnimator::StopAnimatingFinger() {
  bobbing.Stop();
  mainCanvas->SetEnabled(false);
}

Routine FingerTouchAnimator::Bob(float duration, float stroke) {
  mainCanvas->SetEnabled(true);
  // Rounded up to whole bobs: 2 seconds at speed 4 make strokes of 0.25 and 4 bobs, while 2.2
  // seconds make 5.
  for (int bobs = static_cast<int>(std::ceil(duration / (2 * stroke))); bobs > 0; --bobs) {
    for (const float height : {bobHeight, 0.0F}) {
      ui::MoveTo(*fingerImage, {0, height}, stroke, Ease::InOut);
      co_await Seconds(stroke);
    }
  }
  mainCanvas->SetEnabled(false);
}

}  // namespace gridwright
