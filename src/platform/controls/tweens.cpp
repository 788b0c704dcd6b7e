/*
 * Starts tweens on the fields of a control's components: the functions look up the component and
 * pass one of its fields to TweenField, whose setter writes each new value straight into it. Only
 * ScaleTo goes through TweenScale instead.
 */
#include "platform/controls/tweens.h"

#include "platform/controls/layout/canvas.h"
#include "platform/controls/widgets/image.h"
#include "platform/controls/widgets/label.h"

namespace gridwright::ui {
namespace {

// The field belongs to a component of `control`, so it lives as long as the tween.
template <class Value>
Tween TweenField(ObjectRef control, std::string_view property, Value& field, Value to,
                 float seconds, Ease ease) {
  // The property's name differs from field to field, which keeps a move and a resize of the same
  // control apart.
  return TweenValue(
      *control, property, field, to, seconds, [&field](Value value) { field = value; }, ease);
}

}  // namespace

Tween MoveTo(ObjectRef control, Vec2 position, float seconds, Ease ease) {
  return TweenField(control, "anchored position", control->Get<Frame>().position, position, seconds,
                    ease);
}

Tween ResizeTo(ObjectRef control, Vec2 size, float seconds, Ease ease) {
  return TweenField(control, "size", control->Get<Frame>().size, size, seconds, ease);
}

Tween ScaleTo(ObjectRef control, float scale, float seconds, Ease ease) {
  return TweenScale(*control, Vec3(scale), seconds, ease);
}

Tween TintTo(ObjectRef control, Colour colour, float seconds, Ease ease) {
  auto* image = control->Try<Image>();
  // An image goes before a label on the same object. A label's colour is only its base colour:
  // letters inside a colour tag keep their own.
  Colour& field = image != nullptr ? image->colour : control->Get<Label>().colour;
  return TweenField(control, "colour", field, colour, seconds, ease);
}

Tween FadeTo(ObjectRef control, float alpha, float seconds, Ease ease) {
  auto* group = control->Try<Group>();
  // The group stays on the control afterwards, so a later fade finds it and goes on from its
  // alpha.
  if (group == nullptr) group = &control->Add<Group>();
  return TweenField(control, "alpha", group->alpha, alpha, seconds, ease);
}

}  // namespace gridwright::ui
