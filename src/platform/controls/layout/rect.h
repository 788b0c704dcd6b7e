/*
 * Holds the rectangle, inset and alignment arithmetic that layout is built on, with y up. Nothing
 * here knows its unit, so the caller must not mix reference and screen pixels.
 */
#pragma once

#include "platform/core/maths.h"

namespace gridwright::ui {

// An upright rectangle; `min` is its lower left corner.
struct Rect {
  Vec2 min{};
  Vec2 max{};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0F; }
  // (0, 0) is the lower left corner and (1, 1) the upper right.
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  // Also true of the inverted result of Within for rectangles that do not meet: 0 to 10 within 20
  // to 30 gives 20 to 10.
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // The edges count as inside. Rule out an inverted rectangle first, as clamp needs min to be no
  // greater than max.
  bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point; }
  bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
  Rect Within(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  Rect Moved(Vec2 by) const { return {min + by, max + by}; }
  Rect Grown(float by) const { return {min - by, max + by}; }
  bool operator==(const Rect&) const = default;

  static Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2.0F, centre + size / 2.0F};
  }
};

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Insets() = default;
  Insets(float all) : Insets(all, all) {}
  Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
  Insets(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 Total() const { return {left + right, top + bottom}; }
  // `scale` converts the insets to the unit of `rect`.
  Rect Inside(const Rect& rect, float scale = 1) const {
    return {rect.min + Vec2(left, bottom) * scale, rect.max - Vec2(right, top) * scale};
  }
};

// Start is the left or the top.
enum class Align { Start, Centre, End };

// Gives 0, 0.5 or 1, and so depends on the order of the enumerators.
constexpr float ShareOf(Align align) { return static_cast<float>(align) / 2; }

// The values index a Vec2.
enum class Axis { Horizontal, Vertical };

}  // namespace gridwright::ui
