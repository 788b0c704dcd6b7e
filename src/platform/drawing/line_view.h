#pragma once

#include <span>
#include <vector>

#include "platform/core/colour.h"
#include "platform/drawing/view.h"

namespace gridwright {

// How far a line through `points` reaches, `width` wide with a rim on either side.
Bounds LineBounds(std::span<const Vec3> points, float width, float rim);

// An unlit line through points of the world, which stay where they are when its object moves.
class LineView final : public View {
 public:
  float width = 0.1F;
  Colour colour;
  // A dark edge this wide on either side, which keeps a bright line clear of bright ground.
  float rim = 0;

  const std::vector<Vec3>& Points() const { return points; }
  void SetPoints(std::vector<Vec3> newPoints);

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  std::vector<Vec3> points;
};

}  // namespace gridwright
