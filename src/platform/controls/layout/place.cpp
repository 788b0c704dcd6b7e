/*
 * Builds the anchors, pivot, position and size that RectIn later resolves against a parent. The
 * corner, edge and centre functions share Inside, the strips stretch an edge placement across the
 * parent, and the modifiers return changed copies, so that they can be chained.
 */
#include "platform/controls/layout/place.h"

#include <initializer_list>

namespace gridwright::ui {
namespace {

// Distances from the right and top edges count inwards.
Place Inside(Vec2 anchor, Vec2 distance, Vec2 size) {
  // TopRight(10, 20, ...) gets the position (-10, -20), while the x of Top, at anchor 0.5, keeps
  // its sign.
  const Vec2 inwards{anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1};
  return Anchored(anchor, distance * inwards, size);
}

// The pivot stays, and the size along the axis now adds to the parent's span instead of being the
// whole length.
Place Stretched(Place place, int axis) {
  place.anchorMin[axis] = 0;
  place.anchorMax[axis] = 1;
  return place;
}

}  // namespace

Place Place::HugWidth() const {
  Place changed = *this;
  changed.hugs.x = true;
  return changed;
}

Place Place::HugHeight() const {
  Place changed = *this;
  changed.hugs.y = true;
  return changed;
}

Place Place::Floating() const {
  Place changed = *this;
  changed.floats = true;
  return changed;
}

Place Place::Moved(float right, float up) const {
  Place changed = *this;
  changed.position += Vec2(right, up);
  return changed;
}

Place Anchored(Vec2 anchor, Vec2 position, Vec2 size) {
  return {anchor, anchor, anchor, position, size};
}

Place TopLeft(float x, float y, float width, float height) {
  return Inside({0, 1}, {x, y}, {width, height});
}
Place Top(float x, float y, float width, float height) {
  return Inside({0.5F, 1}, {x, y}, {width, height});
}
Place TopRight(float x, float y, float width, float height) {
  return Inside({1, 1}, {x, y}, {width, height});
}
Place Left(float x, float y, float width, float height) {
  return Inside({0, 0.5F}, {x, y}, {width, height});
}
Place Centre(float x, float y, float width, float height) {
  return Inside({0.5F, 0.5F}, {x, y}, {width, height});
}
Place Right(float x, float y, float width, float height) {
  return Inside({1, 0.5F}, {x, y}, {width, height});
}
Place BottomLeft(float x, float y, float width, float height) {
  return Inside({0, 0}, {x, y}, {width, height});
}
Place Bottom(float x, float y, float width, float height) {
  return Inside({0.5F, 0}, {x, y}, {width, height});
}
Place BottomRight(float x, float y, float width, float height) {
  return Inside({1, 0}, {x, y}, {width, height});
}

Place Fill(Insets insets) {
  // Unequal insets shift the centre: 10 left and 30 right give position -10 and size -40, which in
  // a parent 200 wide runs from 10 to 170.
  return {.anchorMin = Vec2(0),
          .anchorMax = Vec2(1),
          .position = insets.Inside({}).Centre(),
          .size = -insets.Total()};
}

Place TopStrip(float y, float height, float sides) {
  // The negative width is taken off the span: `sides` of 20 in a parent 300 wide leaves 260,
  // centred.
  return Stretched(Top(0, y, -2 * sides, height), 0);
}

Place BottomStrip(float y, float height, float sides) {
  return Stretched(Bottom(0, y, -2 * sides, height), 0);
}

Place Sized(float width, float height) {
  Place place = Centre(0, 0, width, height);
  for (const int axis : {0, 1}) {
    if (place.size[axis] == 0) place = Stretched(place, axis);
  }
  return place;
}

}  // namespace gridwright::ui
