#pragma once

#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Canvas;
class Frame;
}  // namespace ui

// The pointing finger: it bobs over its object's place in the world, and is hidden otherwise.
class FingerTouchAnimator final : public Component {
 public:
  void OnEnable() override { StopAnimatingFinger(); }

  // Makes whole bobs of 2 / speed seconds, in place of any under way.
  void AnimateFinger(float durationForAnim, float speedOfAnimation);
  void StopAnimatingFinger();
  bool IsFingerAnimating() const { return bobbing.IsRunning(); }

  Handle<ui::Canvas> mainCanvas;
  // Its tip touches the place at anchored position (0, 0).
  Handle<ui::Frame> fingerImage;
  float bobHeight = 0;

 private:
  Routine Bob(float duration, float stroke);

  RoutineHandle bobbing;
};

}  // namespace gridwright
