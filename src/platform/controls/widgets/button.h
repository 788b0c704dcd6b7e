#pragma once

#include "platform/controls/control.h"
#include "platform/controls/widgets/label.h"
#include "platform/routines/event.h"

namespace gridwright::ui {

// Makes its object, with all that is drawn on and below it, a button.
class Button final : public Interactive {
 public:
  // Clicks it from code. It may be hidden by its canvas, but nothing happens while its object is
  // inactive or it is not interactable.
  void Press();
  // The first label on or below it.
  Label& Caption() const { return Object().GetBelow<Label>(Among::All); }

  void FingerDown(Vec2 point) override;
  void FingerMoved(Vec2 point) override;
  void FingerUp(Vec2 point) override;
  bool LooksPressed() const;

  // The finger went down on it and lifted on it.
  Event<> OnClick;
  // Off for backdrops and other areas that should not react visibly.
  bool showsPress = true;

 private:
  bool isFingerInside = false;
};

}  // namespace gridwright::ui
