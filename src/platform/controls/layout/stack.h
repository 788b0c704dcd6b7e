#pragma once

#include "platform/controls/control.h"

namespace gridwright::ui {

// Lines its active children up in a row (from the left) or a column (from the top). Give them their
// sizes with `Sized`; their anchored positions shift them from their places in the line.
class Stack final : public Control {
 public:
  explicit Stack(Axis axis, float spacing = 0, Insets padding = {})
      : axis(axis), spacing(spacing), padding(padding) {}

  std::optional<Vec2> Measure(float width) const override;
  void Arrange(Vec2 size, std::span<Slot> children) const override;

  Axis axis;
  float spacing;
  Insets padding;
  // Where the line lies when it leaves room, and where each child lies across it.
  Align along = Align::Centre;
  Align across = Align::Centre;

 private:
  struct Line;
  Line LineUp(Vec2 room) const;
};

}  // namespace gridwright::ui
