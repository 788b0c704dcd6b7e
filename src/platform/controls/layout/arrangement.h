#pragma once

#include <vector>

#include "platform/controls/layout/frame.h"

namespace gridwright::ui {

// A frame as it lies on the screen at this moment, with all it inherits. Not for keeping.
struct Placed {
  SceneObject* object = nullptr;
  Vec2 size{};      // Reference pixels.
  Rect rect;        // Screen pixels, as is `clip`.
  Rect clip;        // What the screen and the masks above leave visible.
  float scale = 1;  // Screen pixels to a reference pixel.
  float alpha = 1;
  bool isShown = true;
  bool isInteractable = true;
  bool takesFinger = true;
  bool isPressed = false;

  Rect VisibleRect() const { return rect.Within(clip); }
};

// Whether to leave out world canvases that are well outside the screen.
enum class Cull { OffScreen, Nothing };

// Every frame of the active objects of all enabled canvases, from back to front.
std::vector<Placed> ArrangeAll(Cull cull = Cull::OffScreen);

// One object with a frame, shown or not.
Placed Locate(SceneObject& object);

// Not locked by its own control, nor by a control or group above it.
bool IsInteractable(const SceneObject& object);

// The size a frame takes when its anchors span shares of `room`.
Vec2 SizeIn(const Frame& frame, Vec2 room);

}  // namespace gridwright::ui
