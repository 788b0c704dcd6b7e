/*
 * Draws a picture, a texture or a plain shape, of which `fill` sets the visible share: a shape is
 * made smaller, while the others keep their full rectangle and are cut by the clip, so they are
 * not squeezed.
 */
#include "platform/controls/widgets/image.h"

#include <algorithm>

#include "platform/controls/painting.h"

namespace gridwright::ui {

void Image::Draw(const Placed& placed, Painting& painting) const {
  Vec2 share{1};
  share[static_cast<int>(fillAxis)] = glm::clamp(fill, 0.0F, 1.0F);
  Rect filled{placed.rect.min, placed.rect.At(share)};
  if (picture.empty() && !texture) {
    // A sliver would lose its round ends and stick out of its track.
    const float ends =
        std::min({2 * radius * placed.scale, placed.rect.Size().x, placed.rect.Size().y});
    // With radius 10 at scale 1, a fill of 0.01 on a bar of 200 by 30 grows from 2 to 20 pixels.
    // `ends` is no larger than the frame, so the shape stays inside.
    if (fill > 0) filled.max = glm::max(filled.max, filled.min + ends);
    DrawShape(*this, filled, placed, painting);
    return;
  }
  Placed cut = placed;
  if (fill < 1) cut.clip = cut.clip.Within(filled);
  if (picture.empty()) {
    painting.Add(cut, Painting::Box{colour, radius * placed.scale, 1, 0, texture}, placed.rect,
                 colour);
  } else {
    painting.Add(cut, Painting::Picture{picture, turn}, placed.rect, colour);
  }
}

bool Image::Shows() const {
  const bool hasBorder = border > 0 && borderColour.a > 0;
  return !picture.empty() || texture != nullptr || colour.a > 0 || hasBorder;
}

}  // namespace gridwright::ui
