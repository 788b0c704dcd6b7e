#pragma once

#include "platform/controls/control.h"
#include "platform/controls/widgets/shape.h"
#include "platform/routines/event.h"

namespace gridwright::ui {

// An on/off switch, flipped by the Button on the same object.
class Toggle final : public Control {
 public:
  void SetUp() override;
  void Draw(const Placed& placed, Painting& painting) const override;

  // Setting it raises nothing.
  bool isOn = false;
  Event<bool> OnFlipped;
  Shape trackOn;
  Shape trackOff;
  Shape knob;
};

}  // namespace gridwright::ui
