#pragma once

#include "platform/controls/layout/rect.h"

namespace gridwright::ui {

// Where a control lies in its parent, in reference pixels (a 1920x1080 screen) with y up. Make one
// with the functions below.
struct Place {
  // Shares of the parent's rectangle. Where they differ the control stretches between them.
  Vec2 anchorMin{0.5F};
  Vec2 anchorMax{0.5F};
  // The control's own point that `position` places and that it is scaled about.
  Vec2 pivot{0.5F};
  // The anchored position: from the anchor to the pivot.
  Vec2 position{0};
  // Added to the span of the anchors.
  Vec2 size{0};
  // Takes the size of its own label, row or column instead.
  glm::bvec2 hugs{false};
  // Keeps to its anchors even inside a row or column.
  bool floats = false;

  Place HugWidth() const;
  Place HugHeight() const;
  Place Floating() const;
  Place Moved(float right, float up) const;
};

// Anchor and pivot at the same share of parent and control.
Place Anchored(Vec2 anchor, Vec2 position, Vec2 size);

// At a corner or the middle of an edge. A distance from an edge counts inwards; along an edge, and
// from the centre, x counts to the right and y upwards.
Place TopLeft(float x, float y, float width, float height);
Place Top(float x, float y, float width, float height);
Place TopRight(float x, float y, float width, float height);
Place Left(float x, float y, float width, float height);
Place Centre(float x, float y, float width, float height);
Place Right(float x, float y, float width, float height);
Place BottomLeft(float x, float y, float width, float height);
Place Bottom(float x, float y, float width, float height);
Place BottomRight(float x, float y, float width, float height);

// The whole parent less the insets: Fill(), Fill(24), Fill({left, top, right, bottom}).
Place Fill(Insets insets = {});
// The parent's whole width less `sides`, `y` from its top or bottom.
Place TopStrip(float y, float height, float sides = 0);
Place BottomStrip(float y, float height, float sides = 0);

// For an item of a row or column; elsewhere it is centred. A width or height of 0 takes all the
// room there is, shared equally with siblings that ask the same.
Place Sized(float width, float height);

}  // namespace gridwright::ui
