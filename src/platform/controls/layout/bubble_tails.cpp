/*
 * Turns the camera's view of the parent object into the body's reference pixels, then slides the
 * child facing that point along and empties the other's rectangle.
 */
#include "platform/controls/layout/bubble_tails.h"

#include "platform/drawing/camera.h"

namespace gridwright::ui {

void BubbleTails::Arrange(Vec2 size, std::span<Slot> children) const {
  const Camera* camera = TryMainCamera();
  // This asks only the objects above for slots; locating a child here would call Arrange again
  // without end.
  const Placed body = Locate(Object());
  if (camera == nullptr || body.scale <= 0) return;
  const Vec2 target =
      (Vec2(camera->WorldToScreen(Object().Parent().Position())) - body.rect.min) / body.scale;
  const bool isAbove = target.y > size.y;
  const Frame& shown = isAbove ? *upwards : *downwards;
  const Frame& hidden = isAbove ? *downwards : *upwards;
  const float x = glm::clamp(target.x, cornerGap, size.x - cornerGap);
  for (Slot& child : children) {
    if (child.frame == &shown) child.rect = child.rect.Moved({x - child.rect.Centre().x, 0});
    if (child.frame == &hidden) child.rect = {};
  }
}

}  // namespace gridwright::ui
