/*
 * Keeps a line's points, reports the box around them and hands the line to the draw list.
 */
#include "platform/drawing/line_view.h"

#include <utility>

#include "platform/drawing/draw_list.h"

namespace gridwright {

void LineView::SetPoints(std::vector<Vec3> newPoints) {
  points = std::move(newPoints);
  BoundsChanged();
}

Bounds LineBounds(std::span<const Vec3> points, float width, float rim) {
  if (points.empty()) return {};
  Bounds box{points.front(), points.front()};
  for (const Vec3 point : points) {
    // Pads by the full width plus the rim along each axis: 0.1 and 0.05 add 0.15 on every side.
    box = {glm::min(box.min, point - width - rim), glm::max(box.max, point + width + rim)};
  }
  return box;
}

Bounds LineView::WorldBounds() const { return LineBounds(points, width, rim); }

void LineView::Draw(DrawList& list) const {
  list.lines.push_back({points, width, {colour.r, colour.g, colour.b}, rim});
}

}  // namespace gridwright
