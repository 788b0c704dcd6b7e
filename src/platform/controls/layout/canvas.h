#pragma once

#include "platform/controls/layout/frame.h"

namespace gridwright::ui {

inline constexpr Vec2 referenceScreen{1920, 1080};

// Screen pixels to a reference pixel. The screen is never less than the reference either way.
float ScreenScale();

enum class Space {
  // The canvas's frame lies in the screen's safe area.
  Screen,
  // The frame's pivot follows the object's position as the main camera sees it. It is always
  // upright, as large as on a screen canvas, over the whole world and under every screen canvas.
  World
};

// The root of a tree of controls; its object needs a Frame. `SetEnabled(false)` hides the tree and
// takes it from the finger while its objects, and so their routines, stay active. On a child of a
// frame a canvas is only such a switch for that branch.
class Canvas final : public Component {
 public:
  explicit Canvas(Space space = Space::Screen, int sortOrder = 0)
      : space(space), sortOrder(sortOrder) {}

  void SetUp() override;

  Space space;
  // Higher is in front, among the canvases of one space.
  int sortOrder;
  // Nudges a world canvas so that its frame stays `screenMargin` inside the safe area for as long
  // as its object is in view.
  bool staysOnScreen = false;
  Insets screenMargin;
  // Above 0, a canvas that would be nudged well down over its object hangs this far below it,
  // if there is room.
  float dropBelow = 0;
};

// Fades or locks its object and all below it.
class Group final : public Component {
 public:
  float alpha = 1;
  // When false, controls look disabled and still stop the finger.
  bool interactable = true;
  // When false, the finger goes through to what lies behind.
  bool takesFinger = true;
};

}  // namespace gridwright::ui
