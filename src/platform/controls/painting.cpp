/*
 * Gathers the marks of one moment from back to front: PaintControls walks the arranged controls,
 * their Draw methods call Painting::Add, and Add fades and clips each mark and drops what cannot
 * be seen.
 */
#include "platform/controls/painting.h"

#include "platform/controls/control.h"
#include "platform/core/screen.h"

namespace gridwright::ui {
namespace {

// The rectangle may miss each screen edge by up to a quarter of a pixel and still count as
// covering.
bool CoversScreen(const Painting::Mark& mark) {
  const auto* const box = std::get_if<Painting::Box>(&mark.kind);
  if (box == nullptr || box->texture || mark.colour.a < 1) return false;
  const bool isSolid = box->radius == 0 && box->softness <= 1 && box->outline == 0;
  // Boxes are drawn on whole pixels.
  const Rect screen = Rect{Vec2(0), Screen::Get().Size()}.Grown(-0.25F);
  return isSolid && mark.rect.Within(mark.clip).Contains(screen);
}

}  // namespace

void Painting::Add(const Placed& placed, Kind kind, Rect rect, Colour colour) {
  // The clamp comes first, so a colour alpha of 1.5 under a placed alpha of 0.5 gives 0.5, not
  // 0.75.
  colour.a = glm::clamp(colour.a, 0.0F, 1.0F) * placed.alpha;
  if (colour.a <= 0) return;
  Mark mark{std::move(kind), rect, colour, placed.clip};
  if (CoversScreen(mark)) {
    // Later marks lie in front, so this one hides all the earlier ones and becomes the new first
    // mark.
    marks.clear();
    hidesWorld = true;
  }
  marks.push_back(std::move(mark));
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
