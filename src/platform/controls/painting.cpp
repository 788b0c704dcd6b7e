#include "platform/controls/painting.h"

#include "platform/controls/control.h"

namespace gridwright::ui {

void Painting::Add(const Placed& placed, Kind kind, Rect rect, Colour colour) {
  colour.a = glm::clamp(colour.a, 0.0F, 1.0F) * placed.alpha;
  if (colour.a <= 0) return;
  marks.push_back({std::move(kind), rect, colour, placed.clip});
}

Painting PaintControls() {
  // Shadows and overlong texts reach this far past their frames.
  constexpr float overhang = 64;
  Painting painting;
  for (const Placed& placed : ArrangeAll()) {
    if (placed.scale <= 0 || placed.rect.Grown(overhang).Within(placed.clip).IsEmpty()) continue;
    for (const Control* control : placed.object->All<Control>()) {
      if (control->IsEnabled()) control->Draw(placed, painting);
    }
  }
  return painting;
}

}  // namespace gridwright::ui
