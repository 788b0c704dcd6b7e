#pragma once

#include "platform/controls/control.h"
#include "platform/controls/widgets/shape.h"

namespace gridwright::ui {

// Lets the finger drag its first child, the content, through its own masked frame.
class ScrollView final : public Interactive {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical) : axis(axis) {}

  SceneObject& Content() const { return Object().Child(0); }
  // Reference pixels from the content's top or left end, and the most there can be.
  float Offset() const;
  float Range() const;
  void SetOffset(float newOffset);
  // Stays at the far end while the content grows, until it is scrolled again.
  void ScrollToEnd();
  // Scrolls no further than it takes to show all of something in the content.
  void Reveal(const Frame& item);
  // As a scroll bar counts: 1 at the top or left end, 0 at the other.
  void SetValue(float value) { SetOffset((1 - value) * Range()); }

  void Arrange(Vec2 size, std::span<Slot> children) const override;
  void Draw(const Placed& placed, Painting& painting) const override;
  void FingerDown(Vec2 point) override;
  void FingerMoved(Vec2 point) override;
  void FingerUp(Vec2 point) override;
  bool KeepsDrag() const override { return true; }

  const Axis axis;
  // Shown along the right or lower edge when there is something to scroll.
  Shape bar;

 private:
  float RangeAt(Vec2 size) const;

  float offset = 0;
  Vec2 lastPoint{};
  double lastMoveTime = 0;
  float speed = 0;
};

}  // namespace gridwright::ui
