#include "platform/controls/input/finger.h"

#include <utility>

#include "platform/controls/layout/canvas.h"
#include "platform/controls/widgets/scroll_view.h"
#include "platform/controls/widgets/text_field.h"

namespace gridwright::ui {
namespace {

// How far a finger on a list's item moves before it means to scroll, in reference pixels.
constexpr float dragThreshold = 18;

bool IsUsable(const Interactive* control) {
  return control != nullptr && control->IsLive() && IsInteractable(control->Object()) &&
         Locate(control->Object()).isShown;
}

}  // namespace

SceneObject* ElementAt(Vec2 point) {
  SceneObject* frontmost = nullptr;
  for (const Placed& placed : ArrangeAll()) {
    const Rect rect = placed.VisibleRect();
    if (!placed.takesFinger || rect.IsEmpty() || !rect.Contains(point)) continue;
    for (const Control* control : placed.object->All<Control>()) {
      if (control->IsEnabled() && control->StopsFinger()) frontmost = placed.object;
    }
  }
  return frontmost;
}

Finger::Finger() {
  Touchscreen::Get().OnFinger.Subscribe([this](FingerEvent event) {
    switch (event.phase) {
      case FingerEvent::Phase::Down:
        return Press(event.position);
      case FingerEvent::Phase::Move:
        return Move(event.position);
      case FingerEvent::Phase::Up:
        return Lift(event.position);
    }
  });
}

SceneObject* Finger::ElementUnder() { return ElementAt(Touchscreen::Get().Position()); }

TextField* Finger::FocusedField() const {
  auto* field = selected ? selected->Try<TextField>() : nullptr;
  return IsUsable(field) ? field : nullptr;
}

void Finger::Press(Vec2 point) {
  selected = ElementAt(point);
  auto* control = selected ? selected->Try<Interactive>() : nullptr;
  held = IsUsable(control) ? control : nullptr;
  if (held) held->FingerDown(point);
}

void Finger::Move(Vec2 point) {
  const Vec2 start = Touchscreen::Get().StartPosition();
  const bool isDragging = glm::distance(point, start) > dragThreshold * ScreenScale();
  if (isDragging && selected && !(held && held->KeepsDrag())) {
    auto* list = selected->TryAbove<ScrollView>();
    if (IsUsable(list) && list->Range() > 0) {
      held = list;
      list->FingerDown(start);
    }
  }
  if (IsUsable(held.Get())) held->FingerMoved(point);
}

void Finger::Lift(Vec2 point) {
  Interactive* control = std::exchange(held, nullptr).Get();
  if (IsUsable(control)) control->FingerUp(point);
}

}  // namespace gridwright::ui
