/*
 * Lays out trees of frames as screen rectangles, working everything out afresh on each call. A
 * root is placed against the safe area or a point seen by the camera; below it, SlotsOf gives the
 * children's rectangles in reference pixels from their parent's corner, and Descend turns each
 * into screen pixels. ArrangeAll walks whole trees down from their roots, while Locate climbs from
 * one object to its root and repeats the same steps for that branch alone.
 */
#include "platform/controls/layout/arrangement.h"

#include <algorithm>
#include <tuple>

#include "platform/controls/layout/canvas.h"
#include "platform/controls/widgets/button.h"
#include "platform/core/screen.h"
#include "platform/drawing/camera.h"
#include "platform/scene/scene.h"

namespace gridwright::ui {
namespace {

// In reference pixels.
constexpr float pressDepth = 4;
constexpr float cullMargin = 400;     // Children may stick out of their canvas.
constexpr float toleratedCover = 80;  // Of an object, by its nudged canvas.

constexpr float disabledContentAlpha = 0.55F;

Rect ScreenBounds() { return {Vec2(0), Screen::Get().Size()}; }
Rect SafeArea() { return {Screen::Get().safeMin, Screen::Get().safeMax}; }

bool IsRoot(const SceneObject& object) {
  return object.TryParent() == nullptr || object.Parent().Try<Frame>() == nullptr;
}

bool IsLocked(const SceneObject& object) {
  const auto* group = object.Try<Group>();
  const auto* control = object.Try<Interactive>();
  return (group != nullptr && !group->interactable) ||
         (control != nullptr && !control->interactable);
}

// With a room 200 wide, anchors 0 and 1, a pivot of 0.5 and a size of -20, the width is 180, the
// anchor 100 and the corner 10.
Rect RectIn(const Frame& frame, Vec2 room) {
  const Vec2 size = SizeIn(frame, room);
  const Vec2 anchor = room * glm::mix(frame.anchorMin, frame.anchorMax, frame.pivot);
  const Vec2 corner = anchor + frame.position - size * frame.pivot;
  return {corner, corner + size};
}

std::vector<Slot> SlotsOf(const Placed& parent) {
  std::vector<Slot> slots;
  for (int index = 0; index < parent.object->ChildCount(); ++index) {
    const SceneObject& child = parent.object->Child(index);
    auto* frame = child.Try<Frame>();
    if (frame != nullptr && child.IsSwitchedOn()) {
      slots.push_back({frame, RectIn(*frame, parent.size)});
    }
  }
  for (const Control* control : parent.object->All<Control>()) {
    if (control->IsEnabled()) control->Arrange(parent.size, slots);
  }
  return slots;
}

// What an object hands down to its children.
Placed Legacy(Placed placed) {
  // The clip is taken before a press moves the rectangle, so the mask stays put while its content
  // sinks.
  if (placed.object->Get<Frame>().masks) placed.clip = placed.VisibleRect();
  if (placed.isPressed) placed.rect = placed.rect.Moved({0, -pressDepth * placed.scale});
  if (!placed.isInteractable && placed.object->Try<Button>() != nullptr) {
    placed.alpha *= disabledContentAlpha;
  }
  return placed;
}

Placed Descend(const Placed& legacy, const Slot& slot) {
  SceneObject& object = slot.frame->Object();
  Placed placed = legacy;
  placed.object = &object;
  placed.size = slot.rect.Size();
  placed.scale *= object.LocalScale().x;
  // The pivot is placed at the parent's scale and the corner at the child's own, so a child grows
  // about its pivot: in a parent at 0 with scale 1, a slot from 100 to 200 with pivot 0.5 and
  // local scale 2 gives 50 to 250.
  const Vec2 pivot = legacy.rect.min + slot.rect.At(slot.frame->pivot) * legacy.scale;
  const Vec2 corner = pivot - placed.size * slot.frame->pivot * placed.scale;
  placed.rect = {corner, corner + placed.size * placed.scale};

  if (const auto* group = object.Try<Group>()) {
    placed.alpha *= group->alpha;
    placed.takesFinger &= group->takesFinger;
  }
  const auto* canvas = object.Try<Canvas>();
  placed.isShown &= object.IsActive() && (canvas == nullptr || canvas->IsEnabled());
  placed.isInteractable &= !IsLocked(object);
  const auto* button = object.Try<Button>();
  // Set afresh, not inherited: the children of a pressed button have already moved with its
  // rectangle, and would otherwise move their own children once more.
  placed.isPressed = button != nullptr && button->LooksPressed();
  return placed;
}

// Once its object leaves the screen the canvas is nudged no further, and so slides out after it.
Vec2 Nudge(const Canvas& canvas, const Rect& rect, Vec2 anchor) {
  const Rect screen = ScreenBounds();
  // An anchor beyond the screen counts as lying on its edge, so the nudge stops growing there.
  const Rect held = rect.Moved(glm::clamp(anchor, screen.min, screen.max) - anchor);
  const Rect allowed = canvas.screenMargin.Inside(SafeArea(), ScreenScale());
  const Vec2 push = glm::max(allowed.min - held.min, 0.0F);
  Vec2 nudge = glm::min(push, allowed.max - held.max);
  // The move that brings the top edge to `dropBelow` under the anchor. At scale 1, with the anchor
  // at 900, a canvas from 950 to 1150, an upper limit of 1060 and `dropBelow` 20, the nudge of -90
  // passes the tolerated 80, so the drop of -270 puts it at 680 to 880, if the lower limit allows.
  const float drop = anchor.y - canvas.dropBelow * ScreenScale() - rect.max.y;
  const bool coversObject = nudge.y < -toleratedCover * ScreenScale();
  if (canvas.dropBelow > 0 && coversObject && rect.min.y + drop >= allowed.min.y) {
    nudge.y = std::min(nudge.y, drop);
  }
  return nudge;
}

Placed PlaceRoot(SceneObject& object) {
  auto& frame = object.Get<Frame>();
  const auto* canvas = object.Try<Canvas>();
  Placed screen{.rect = SafeArea(), .clip = ScreenBounds(), .scale = ScreenScale()};
  if (canvas == nullptr || canvas->space == Space::Screen) {
    screen.isShown = canvas != nullptr;
    return Descend(screen, {&frame, RectIn(frame, screen.rect.Size() / screen.scale)});
  }
  const Camera* camera = TryMainCamera();
  const Vec2 anchor = camera != nullptr ? Vec2(camera->WorldToScreen(object.Position())) : Vec2(0);
  screen.isShown = camera != nullptr;
  screen.rect = {anchor, anchor};
  // A room of 0 leaves the anchors nothing to span, so the size comes from the frame or its
  // content alone.
  Placed placed = Descend(screen, {&frame, RectIn(frame, Vec2(0))});
  const Vec2 nudge = canvas->staysOnScreen ? Nudge(*canvas, placed.rect, anchor) : Vec2(0);
  // On whole pixels, the parts of a panel move as one while the camera glides.
  placed.rect = placed.rect.Moved(glm::round(placed.rect.min + nudge) - placed.rect.min);
  return placed;
}

void AddTree(const Placed& placed, std::vector<Placed>& all) {
  if (!placed.isShown) return;
  all.push_back(placed);
  const Placed legacy = Legacy(placed);
  for (const Slot& slot : SlotsOf(placed)) AddTree(Descend(legacy, slot), all);
}

// Of world canvases with equal order, the one lower on the screen is nearer.
auto Depth(const Placed& root) {
  // False sorts first, which puts world canvases behind screen ones; the serial settles ties.
  const auto& canvas = root.object->Get<Canvas>();
  const bool isOnScreen = canvas.space == Space::Screen;
  return std::tuple(isOnScreen, canvas.sortOrder, isOnScreen ? 0 : -root.rect.min.y,
                    canvas.Serial());
}

}  // namespace

std::vector<Placed> ArrangeAll(Cull cull) {
  const Rect nearScreen = ScreenBounds().Grown(cullMargin * ScreenScale());
  std::vector<Placed> roots;
  for (const Canvas* canvas : FindAll<Canvas>()) {
    if (!canvas->IsEnabled() || !IsRoot(canvas->Object())) continue;
    const Placed root = PlaceRoot(canvas->Object());
    // Grown by a pixel, a root without size does not count as empty, so children that stick out of
    // it are kept.
    if (cull == Cull::Nothing || !root.rect.Grown(1).Within(nearScreen).IsEmpty()) {
      roots.push_back(root);
    }
  }
  std::ranges::sort(roots, {}, Depth);
  std::vector<Placed> all;
  for (const Placed& root : roots) AddTree(root, all);
  return all;
}

Placed Locate(SceneObject& object) {
  if (IsRoot(object)) return PlaceRoot(object);
  auto& frame = object.Get<Frame>();
  const Placed parent = Locate(object.Parent());
  const std::vector<Slot> slots = SlotsOf(parent);
  // A switched-off object has no slot and falls back to its own anchors.
  const auto slot = std::ranges::find(slots, &frame, &Slot::frame);
  return Descend(Legacy(parent),
                 slot != slots.end() ? *slot : Slot{&frame, RectIn(frame, parent.size)});
}

bool IsInteractable(const SceneObject& object) {
  return !IsLocked(object) && (IsRoot(object) || IsInteractable(object.Parent()));
}

Vec2 SizeIn(const Frame& frame, Vec2 room) {
  Vec2 size = glm::max(room * (frame.anchorMax - frame.anchorMin) + frame.size, 0.0F);
  if (!frame.hugs.x && !frame.hugs.y) return size;
  for (const Control* control : frame.Object().All<Control>()) {
    // A hugged width is asked for as 0, meaning any width; otherwise the width is passed on so
    // that the height can fit it. The mix then takes the content's size on the hugged axes only.
    if (const auto content = control->Measure(frame.hugs.x ? 0 : size.x)) {
      size = glm::mix(size, *content, frame.hugs);
    }
  }
  return size;
}

}  // namespace gridwright::ui
