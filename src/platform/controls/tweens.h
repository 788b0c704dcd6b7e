#pragma once

#include "platform/controls/layout/frame.h"
#include "platform/tween/tween.h"

// Each takes an object or any of its components, and replaces its own kind of tween on it.
namespace gridwright::ui {

// The frame's anchored position and size.
Tween MoveTo(ObjectRef control, Vec2 position, float seconds, Ease ease = Ease::Out);
Tween ResizeTo(ObjectRef control, Vec2 size, float seconds, Ease ease = Ease::Out);
Tween ScaleTo(ObjectRef control, float scale, float seconds, Ease ease = Ease::Out);
// The colour of its image, or else of its label.
Tween TintTo(ObjectRef control, Colour colour, float seconds, Ease ease = Ease::Out);
// The alpha of its group, which is added if need be.
Tween FadeTo(ObjectRef control, float alpha, float seconds, Ease ease = Ease::Out);

}  // namespace gridwright::ui
