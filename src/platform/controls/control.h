#pragma once

#include <optional>
#include <span>

#include "platform/controls/layout/arrangement.h"

namespace gridwright::ui {

class Painting;

// A child and its rectangle, in reference pixels from its parent's lower left corner.
struct Slot {
  Frame* frame = nullptr;
  Rect rect;
};

// Base of whatever is drawn in, lays out or is touched through its object's Frame. A disabled
// control does none of these.
class Control : public Component {
 public:
  Frame& GetFrame() const { return Object().Get<Frame>(); }
  // Switches the whole object on or off.
  void Show(bool isShown) const { Object().SetActive(isShown); }

  // The size of its content at a width, or at any width for 0.
  virtual std::optional<Vec2> Measure(float /*width*/) const { return std::nullopt; }
  // May move the children, which come placed by their anchors.
  virtual void Arrange(Vec2 /*size*/, std::span<Slot> /*children*/) const {}
  virtual void Draw(const Placed& /*placed*/, Painting& /*painting*/) const {}
  // Whether it draws anything at all. Whatever can be seen keeps the finger from the world.
  virtual bool Shows() const { return false; }
  // Whether it takes the finger for itself and for whatever is drawn on it.
  virtual bool StopsFinger() const { return false; }
};

// A control that the finger works. Points are in screen pixels.
class Interactive : public Control {
 public:
  bool StopsFinger() const override { return true; }

  virtual void FingerDown(Vec2 /*point*/) {}
  virtual void FingerMoved(Vec2 /*point*/) {}
  virtual void FingerUp(Vec2 /*point*/) {}
  // Whether it keeps a moving finger from the scroll view around it.
  virtual bool KeepsDrag() const { return false; }

  // When false it looks disabled and ignores the finger, but still stops it.
  bool interactable = true;
};

}  // namespace gridwright::ui
