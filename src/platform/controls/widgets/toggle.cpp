/*
 * Flips isOn on each click of the neighbouring Button and draws the knob at the matching end of
 * the track. The state changes before OnFlipped is raised, so handlers see the new one.
 */
#include "platform/controls/widgets/toggle.h"

#include "platform/controls/widgets/button.h"

namespace gridwright::ui {

void Toggle::SetUp() {
  Object().Get<Button>().OnClick.Subscribe(*this, [this] {
    isOn = !isOn;
    OnFlipped.Raise(isOn);
  });
}

void Toggle::Draw(const Placed& placed, Painting& painting) const {
  const float height = placed.rect.Size().y;
  const float x = isOn ? placed.rect.max.x - height / 2 : placed.rect.min.x + height / 2;
  DrawShape(isOn ? trackOn : trackOff, placed.rect, placed, painting);
  const float knobHeight = height * 0.8F;
  // Leaves a square face above the knob's lip.
  const Vec2 knobSize{knobHeight - knob.lip * placed.scale, knobHeight};
  DrawShape(knob, Rect::Around({x, placed.rect.Centre().y}, knobSize), placed, painting);
}

}  // namespace gridwright::ui
