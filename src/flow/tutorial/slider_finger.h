#pragma once

#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Frame;
class Slider;
}  // namespace ui

// A finger that pushes a slider's knob one step up, over and over, for the player to copy.
class SliderFinger final : public Component {
 public:
  void LateTick() override;

  // Null hides it.
  void ShowOn(const ui::Slider* shown);

  // Anchored at the lower left corner of a screen canvas, with its pivot at the fingertip.
  Handle<ui::Frame> fingerImage;

 private:
  Routine Push();
  void MoveTo(float share, float seconds);

  Handle<const ui::Slider> slider;
  RoutineHandle pushing;
  // Of the way from the knob to the next step.
  float travelled = 0;
};

}  // namespace gridwright
