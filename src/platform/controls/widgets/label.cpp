/*
 * Measures and draws text through the layout functions, with the label itself as the style; each
 * call lays the text out anew.
 */
#include "platform/controls/widgets/label.h"

#include <algorithm>

namespace gridwright::ui {

int Label::LineCount() const { return FitText(text, *this, GetFrame().ResolvedSize()).lineCount; }

std::optional<Vec2> Label::Measure(float width) const {
  Vec2 extent = LayOutText(text, *this, width).size;
  if (widest > 0) extent.x = std::min(extent.x, widest);
  return extent;
}

Rect Label::TextRect(const TextLayout& layout, const Placed& placed) const {
  // The same point is taken in the frame and in the text: at a share of 0.5, a text 80 wide in a
  // frame from 100 to 300 starts at 200 - 40 = 160. The vertical share is reversed because y
  // points up.
  const Vec2 share{ShareOf(align), 1 - ShareOf(verticalAlign)};
  const Vec2 extent = layout.size * placed.scale;
  const Vec2 corner = placed.rect.At(share) - extent * share;
  return {corner, corner + extent};
}

void Label::Draw(const Placed& placed, Painting& painting) const {
  const TextLayout layout = FitText(text, *this, placed.size);
  DrawText(layout, *this, TextRect(layout, placed).At({0, 1}), placed, painting);
}

}  // namespace gridwright::ui
