#include "platform/controls/widgets/image.h"

#include "platform/controls/painting.h"

namespace gridwright::ui {

void Image::Draw(const Placed& placed, Painting& painting) const {
  Vec2 share{1};
  share[static_cast<int>(fillAxis)] = glm::clamp(fill, 0.0F, 1.0F);
  const Rect filled{placed.rect.min, placed.rect.At(share)};
  if (picture.empty() && !texture) {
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

}  // namespace gridwright::ui
