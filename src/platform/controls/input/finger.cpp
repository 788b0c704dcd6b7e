#include "platform/controls/input/finger.h"

#include <algorithm>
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

bool StopsFinger(const SceneObject& object) {
  const auto stops = [](const Control* control) {
    return control->IsEnabled() && control->StopsFinger();
  };
  return std::ranges::any_of(object.All<Control>(), stops);
}

// The outermost object with a frame: a screen canvas, or a panel over the world.
const SceneObject& PanelOf(const SceneObject& object) {
  const SceneObject* panel = &object;
  while (panel->TryParent() != nullptr && panel->Parent().Try<Frame>() != nullptr) {
    panel = &panel->Parent();
  }
  return *panel;
}

// What a finger on something that is only drawn lands on: the button, card or list that it is
// drawn on, or else the drawing itself.
SceneObject& HolderOf(SceneObject& drawn) {
  for (SceneObject* object = &drawn; object != nullptr && object->Try<Frame>() != nullptr;
       object = object->TryParent()) {
    if (StopsFinger(*object)) return *object;
  }
  return drawn;
}

}  // namespace

bool IsDrawn(const Placed& placed) {
  const auto shows = [](const Control* control) {
    return control->IsEnabled() && control->Shows();
  };
  return placed.isShown && placed.alpha > 0 &&
         std::ranges::any_of(placed.object->All<Control>(), shows);
}

SceneObject* ElementAt(Vec2 point) {
  SceneObject* frontmost = nullptr;
  for (const Placed& placed : ArrangeAll()) {
    const Rect rect = placed.VisibleRect();
    if (!placed.takesFinger || rect.IsEmpty() || !rect.Contains(point)) continue;
    if (StopsFinger(*placed.object)) {
      frontmost = placed.object;
      continue;
    }
    if (!IsDrawn(placed)) continue;
    // Drawn over a control of its own panel, it is part of that control's face.
    SceneObject& holder = HolderOf(*placed.object);
    const bool isFace = frontmost != nullptr && &holder == placed.object &&
                        &PanelOf(holder) == &PanelOf(*frontmost);
    if (!isFace) frontmost = &holder;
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
