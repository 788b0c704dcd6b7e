/*
 * Works out what the controls show and what a finger would meet. The functions that list or audit
 * things walk ui::ArrangeAll() afresh on each call, so a result holds only for that moment. The
 * walk runs from back to front, which is why VisibleControls reverses its list and VisibleTexts
 * can drop a text when a later card covers it. What lies under a finger is left to ui::ElementAt.
 */
#include "playtest/screen_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "flow/tutorial/finger_touch_animator.h"
#include "flow/tutorial/slider_finger.h"
#include "interface/display/button_highlighter.h"
#include "platform/controls/controls.h"
#include "platform/core/screen.h"
#include "platform/physics/physics.h"

namespace gridwright {
namespace {

constexpr float smallScreenScale = 720 / ui::referenceScreen.y;
constexpr float smallestText = 14;
constexpr float smallestButton = 44;
// Slack for float arithmetic: a text of 13.96 pixels passes as 14, one of 13.94 is reported.
constexpr float rounding = 0.05F;

// Looks at fading and clipping only. Something hidden behind another element still counts as in
// sight, so callers that care must check for that themselves.
bool IsInSight(const ui::Placed& placed, const ui::Rect& rect) {
  return placed.alpha > 0.05F && !rect.Within(placed.clip).IsEmpty();
}

std::string TextOf(const ui::Label& label) {
  return label.markup == ui::Markup::Rich ? ui::PlainText(label.Text()) : label.Text();
}

// Matches the path from its last name upwards and skips objects that are not named in it. For
// "Menu/Shop" and the parents Shop, Panel, Menu, it takes Shop, passes over Panel, takes Menu and
// has nothing left, so it succeeds. An empty path matches at once.
bool HasAncestors(const SceneObject* object, std::string_view path) {
  for (; object != nullptr && !path.empty(); object = object->TryParent()) {
    const std::size_t slash = path.rfind('/');
    if (object->Name() != path.substr(slash + 1)) continue;
    path = path.substr(0, slash == std::string_view::npos ? 0 : slash);
  }
  return path.empty();
}

// The path starts at the topmost object that has no ui::Frame above it, so scene objects that
// merely hold the controls are left out.
std::string PathOf(const SceneObject& object) {
  const SceneObject* parent = object.TryParent();
  const bool isRoot = parent == nullptr || parent->Try<ui::Frame>() == nullptr;
  return isRoot ? object.Name() : PathOf(*parent) + "/" + object.Name();
}

struct VisibleLabel {
  const ui::Label* label;
  ui::TextLayout layout;
  ui::Rect rect;
};

// Tests the rectangle of the laid-out text and not that of its frame, since a text can be clipped
// away while part of its frame still shows.
std::optional<VisibleLabel> LabelOn(const ui::Placed& placed) {
  const auto* label = placed.object->Try<ui::Label>();
  if (label == nullptr || !label->IsEnabled() || label->colour.a <= 0) return std::nullopt;
  ui::TextLayout layout = ui::FitText(label->Text(), *label, placed.size);
  const ui::Rect rect = label->TextRect(layout, placed);
  if (!IsInSight(placed, rect)) return std::nullopt;
  return VisibleLabel{label, std::move(layout), rect};
}

// The image's own alpha and the inherited one are multiplied, so a see-through shade, say 0.6,
// does not count as covering what is behind it.
bool IsOpaqueCard(const ui::Placed& placed) {
  const auto* image = placed.object->Try<ui::Image>();
  return image != nullptr && image->IsEnabled() && image->stopsFinger &&
         image->colour.a * placed.alpha >= 1;
}

// Lists scroll, and world panels leave the screen with their building.
bool MayBeCutOff(const SceneObject& object) {
  // Climbs to the topmost frame, which must carry the ui::Canvas that tells whether this is a
  // world panel.
  const SceneObject* root = &object;
  while (root->TryParent() != nullptr && root->Parent().Try<ui::Frame>() != nullptr) {
    root = &root->Parent();
  }
  return object.TryAbove<ui::ScrollView>() != nullptr ||
         root->Get<ui::Canvas>().space == ui::Space::World;
}

}  // namespace

bool IsDrawn(SceneObject& object) { return ui::IsDrawn(ui::Locate(object)); }

bool IsControlAt(Vec2 point) {
  const SceneObject* under = ui::ElementAt(point);
  return under != nullptr && under->Try<ui::Interactive>() != nullptr;
}

std::optional<Vec2> VisibleControl::Spot() const {
  // A list is dragged by whatever lies on it.
  const bool isList = object->Try<ui::ScrollView>() != nullptr;
  // Tries the middle first, then points towards the sides and close to the edges, for controls
  // that are partly covered. On a rectangle from x = 100 to 300 these are 200, 150, 250, 108 and
  // 292, each at three heights. A gap between the 15 points is not found.
  for (const float x : {0.5F, 0.25F, 0.75F, 0.04F, 0.96F}) {
    for (const float y : {0.5F, 0.25F, 0.75F}) {
      const Vec2 point = rect.At({x, y});
      const SceneObject* hit = ui::ElementAt(point);
      if (hit == object.Get() || (isList && hit != nullptr && hit->IsWithin(*object))) return point;
    }
  }
  return std::nullopt;
}

std::vector<VisibleControl> VisibleControls() {
  std::vector<VisibleControl> controls;
  for (const ui::Placed& placed : ui::ArrangeAll()) {
    const auto* control = placed.object->Try<ui::Interactive>();
    if (control == nullptr || !control->IsEnabled() || !IsInSight(placed, placed.rect)) continue;
    const auto* label = placed.object->TryBelow<ui::Label>();
    // Only a button takes the text below it as its label. The first text in a list would belong to
    // one of its rows.
    const bool isLabelled = label != nullptr && placed.object->Try<ui::Button>() != nullptr;
    controls.push_back({placed.object, placed.object->Name(), isLabelled ? TextOf(*label) : "",
                        placed.VisibleRect(), placed.isInteractable});
  }
  std::ranges::reverse(controls);
  return controls;
}

std::vector<VisibleControl> VisibleControls(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = path.substr(slash + 1);
  // "Shop/Close" gives the name "Close" and the ancestors "Shop". Without a slash the ancestors
  // are empty, and any parent will do.
  const std::string_view ancestors = path.substr(0, slash == std::string_view::npos ? 0 : slash);
  std::vector<VisibleControl> controls = VisibleControls();
  std::erase_if(controls, [&](const VisibleControl& control) {
    return (control.name != name && control.label != name) ||
           !HasAncestors(control.object->TryParent(), ancestors);
  });
  return controls;
}

std::vector<DrawnSpot> IdleSpots() {
  const ui::Rect screen{{0, 0}, Screen::Get().Size()};
  std::vector<DrawnSpot> spots;
  std::set<const SceneObject*> reached;
  for (const ui::Placed& placed : ui::ArrangeAll()) {
    const SceneObject& object = *placed.object;
    if (!ui::IsDrawn(placed)) continue;
    const bool isPointer = object.TryAbove<FingerTouchAnimator>() != nullptr ||
                           object.TryAbove<SliderFinger>() != nullptr ||
                           object.TryAbove<ButtonHighlighter>() != nullptr;
    if (isPointer || object.TryAbove<BoxCollider>() != nullptr) continue;
    // Cut to the screen first, so that the middle is a point a finger can reach even when half of
    // the thing hangs over the edge.
    const ui::Rect rect = placed.VisibleRect().Within(screen);
    if (rect.IsEmpty()) continue;
    const Vec2 point = rect.Centre();
    const SceneObject* under = ui::ElementAt(point);
    // Several drawn things can lead to the same element under the finger, and one tap there is
    // enough. Where nothing lies under the point there is no element to compare, so each such spot
    // is kept.
    if (IsControlAt(point) || (under != nullptr && reached.contains(under))) continue;
    reached.insert(under);
    spots.push_back({placed.object, PathOf(object), point});
  }
  return spots;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::pair<std::string, Vec2>> seen;
  for (const ui::Placed& placed : ui::ArrangeAll()) {
    // Has to come before this element's own text is added, or a card would wipe out the text it
    // carries. A text counts as covered when its centre is, so one with only its end hidden stays.
    if (IsOpaqueCard(placed)) {
      std::erase_if(seen, [&](const auto& text) {
        return placed.VisibleRect().Contains(text.second) && !placed.VisibleRect().IsEmpty();
      });
    }
    if (const auto visible = LabelOn(placed)) {
      seen.emplace_back(TextOf(*visible->label), visible->rect.Centre());
    }
    const auto* field = placed.object->Try<ui::TextField>();
    if (field != nullptr && IsInSight(placed, placed.rect)) {
      seen.emplace_back(field->Text(), placed.rect.Centre());
    }
  }
  std::vector<std::string> texts;
  texts.reserve(seen.size());
  for (auto& [text, centre] : seen) texts.push_back(std::move(text));
  return texts;
}

std::vector<std::string> AuditScreen() {
  std::vector<std::string> findings;
  for (const ui::Placed& placed : ui::ArrangeAll()) {
    const auto report = [&](std::string_view what) {
      findings.push_back(fmt::format("{}: {}", PathOf(*placed.object), what));
    };
    // Dividing by the present screen's scale makes the findings independent of the window. With a
    // placed scale of 3, a screen scale of 2 and a small-screen scale of 0.5, one unit is 0.75
    // pixels.
    const float pixels = placed.scale / ui::ScreenScale() * smallScreenScale;
    if (const auto visible = LabelOn(placed)) {
      const ui::TextLayout& layout = visible->layout;
      // The smallest letter decides, because one text can mix sizes.
      const float size = std::ranges::min(layout.letters, {}, &ui::Letter::size).size * pixels;
      // Shrinks the rectangle so that losing only the margin around the letters is not reported.
      // At text size 20 and scale 2 it gives way by 6 pixels.
      const ui::Rect ink = visible->rect.Grown(-0.15F * layout.textSize * placed.scale);
      const std::string quoted = '"' + TextOf(*visible->label) + '"';
      if (size < smallestText - rounding) report(fmt::format("{} is {:.1f} pixels", quoted, size));
      if (!layout.Fits(placed.size) || layout.splitsWord) report(quoted + " does not fit");
      if (!placed.clip.Contains(ink) && !MayBeCutOff(*placed.object))
        report(quoted + " is cut off");
    }
    // The full size and not the visible part, so a button half scrolled out of a list is not
    // reported as small.
    const Vec2 size = placed.size * pixels;
    if (placed.object->Try<ui::Button>() != nullptr && IsInSight(placed, placed.rect) &&
        std::min(size.x, size.y) < smallestButton - rounding) {
      report(fmt::format("the button is {:.0f} by {:.0f} pixels", size.x, size.y));
    }
  }
  return findings;
}

}  // namespace gridwright
