/*
 * Converts whole numbers to knob positions and finger positions back to numbers. Drawing and
 * dragging both rely on KnobCentre, so the finger and the knob agree on where a value lies.
 * Changes of value pass through SetValue, which clamps, stores and then raises OnChanged, so
 * handlers already read the new value.
 */
#include "platform/controls/widgets/slider.h"

#include <algorithm>
#include <cmath>

namespace gridwright::ui {

void Slider::SetValue(int newValue) {
  newValue = std::clamp(newValue, minimum, maximum);
  if (newValue == value) return;
  value = newValue;
  OnChanged.Raise(value);
}

void Slider::SetRange(int newMinimum, int newMaximum) {
  minimum = newMinimum;
  // A reversed range shrinks to its minimum, because std::clamp in SetValue requires ordered
  // bounds.
  maximum = std::max(newMinimum, newMaximum);
  SetValue(value);
}

Vec2 Slider::KnobCentre(const Rect& rect, int shownValue) const {
  // Subtracting as double avoids integer overflow on very wide ranges.
  const double span = static_cast<double>(maximum) - minimum;
  const double rise = span > 0 ? (static_cast<double>(shownValue) - minimum) / span : 0;
  const double share = growth == Growth::Rightwards ? rise : 1 - rise;
  const Vec2 size = rect.Size();
  // The centre stays half a height inside both ends: in a frame 200 by 40 it runs from 20 to 180.
  return rect.min + size.y / 2 + Vec2((size.x - size.y) * share, 0);
}

Vec2 Slider::PointOf(int shownValue) const {
  return KnobCentre(GetFrame().ScreenRect(), shownValue);
}

void Slider::FingerMoved(Vec2 point) {
  const float first = PointOf(minimum).x;
  const float last = PointOf(maximum).x;
  if (last == first) return;
  // When growth is leftwards both differences change sign, so the share still runs from 0 to 1.
  // From 20 to 180, a finger at 68 gives 0.3.
  const double share = std::clamp((point.x - first) / (last - first), 0.0F, 1.0F);
  SetValue(static_cast<int>(std::lround(std::lerp(minimum, maximum, share))));
}

void Slider::Draw(const Placed& placed, Painting& painting) const {
  const Vec2 size = placed.rect.Size();
  const Vec2 centre = KnobCentre(placed.rect, value);
  const Rect rail = Rect::Around(placed.rect.Centre(), {size.x - size.y * 0.3F, size.y * 0.4F});
  DrawShape(track, rail, placed, painting);
  DrawShape(filled, {rail.min, {centre.x, rail.max.y}}, placed, painting);
  // Narrower by the lip, so that the face above the lip is square.
  DrawShape(knob, Rect::Around(centre, {size.y - knob.lip * placed.scale, size.y}), placed,
            painting);
}

}  // namespace gridwright::ui
