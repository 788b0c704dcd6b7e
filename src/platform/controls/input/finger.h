#pragma once

#include "platform/controls/control.h"
#include "platform/core/per_run.h"
#include "platform/input/touchscreen.h"

namespace gridwright::ui {

class TextField;

// The frontmost object that stops a finger at a screen point, or null for the world. Whatever is
// drawn stops it, unless a group lets the finger through.
SceneObject* ElementAt(Vec2 point);
// Whether it draws anything at all.
bool IsDrawn(const Placed& placed);

// Hands the touchscreen's finger to the controls, before any touch handler of the game hears of it.
class Finger : public PerRun<Finger> {
 public:
  Finger();

  // What the finger is on, or was on when it lifted; null for the world.
  static SceneObject* ElementUnder();
  // The element on which the last press began, also one that only stops the finger. A press on the
  // world clears it. So in a touch handler, null means "this touch is meant for the world".
  SceneObject* Selected() const { return selected.Get(); }
  void Select(SceneObject* element) { selected = element; }

  // The selected text field while it is shown and usable: where the host sends what is typed.
  TextField* FocusedField() const;
  bool IsHolding(const Interactive& control) const { return held.Get() == &control; }

 private:
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Lift(Vec2 point);

  Handle<SceneObject> selected;
  Handle<Interactive> held;
};

}  // namespace gridwright::ui
