#pragma once

#include "platform/controls/control.h"
#include "platform/controls/widgets/shape.h"
#include "platform/routines/event.h"

namespace gridwright::ui {

// Which way a slider's value grows along its track.
enum class Growth { Rightwards, Leftwards };

// A horizontal slider over whole numbers. Its knob is as high as its frame.
class Slider final : public Interactive {
 public:
  int Value() const { return value; }
  int Minimum() const { return minimum; }
  int Maximum() const { return maximum; }
  // Both keep the value in range, and raise OnChanged if it changed.
  void SetValue(int newValue);
  void SetRange(int newMinimum, int newMaximum);

  // Where on the screen the knob stands for a value.
  Vec2 PointOf(int shownValue) const;

  void Draw(const Placed& placed, Painting& painting) const override;
  void FingerDown(Vec2 point) override { FingerMoved(point); }
  void FingerMoved(Vec2 point) override;
  bool KeepsDrag() const override { return true; }

  Event<int> OnChanged;
  // The part of the track that is filled is always the one left of the knob.
  Growth growth = Growth::Rightwards;
  Shape track;
  Shape filled;
  Shape knob;

 private:
  Vec2 KnobCentre(const Rect& rect, int shownValue) const;

  int minimum = 0;
  int maximum = 1;
  int value = 0;
};

}  // namespace gridwright::ui
