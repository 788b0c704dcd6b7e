/*
 * Turns the name or object of a control into a point that a finger can reach, and acts on it.
 * Press, Slide and Scroll wait in AwaitTarget, which plays frames until the control stands still,
 * or throws PlayError with the reason. Type presses its field first and hands the text to
 * PressKeys. Since waiting and touching both play frames, the game moves on during these calls.
 * PressableButton and Sees only look, and play none.
 */
#include <algorithm>
#include <utility>

#include "construction/taps/grid_click_detector.h"
#include "platform/controls/controls.h"
#include "playtest/player.h"
#include "playtest/screen_reader.h"

namespace gridwright {
namespace {

// Long enough for any panel to slide in.
constexpr int patienceInFrames = 120;

using Candidates = std::function<std::vector<VisibleControl>()>;

struct Target {
  VisibleControl control;
  Vec2 spot;
};

// The first control that is enabled and has a free spot wins, so among controls of one name their
// order in the list decides.
std::optional<Target> FindTarget(const std::vector<VisibleControl>& candidates) {
  for (const VisibleControl& control : candidates) {
    if (!control.isInteractable) continue;
    if (const auto spot = control.Spot()) return Target{control, *spot};
  }
  return std::nullopt;
}

// Judges by the first candidate alone, and asks in the order hidden, disabled, covered.
std::string WhyOutOfReach(const std::vector<VisibleControl>& candidates) {
  if (candidates.empty()) {
    std::string why = "it is hidden or off the screen; in sight are:";
    for (const VisibleControl& control : VisibleControls()) why += " [" + control.name + "]";
    return why;
  }
  if (!candidates.front().isInteractable) return "it is disabled";
  const SceneObject* cover = ui::ElementAt(candidates.front().rect.Centre());
  return cover != nullptr ? "it is covered by " + cover->Name() : "the finger goes through it";
}

// As a person does, waits a moment for the control to arrive and stand still.
Target AwaitTarget(Player& player, std::string name, const Candidates& candidates) {
  std::optional<Target> target = FindTarget(candidates());
  // Plays at least one frame even if the control is there already, since rest shows only in two
  // sightings less than 1 apart. After 120 frames, two seconds, a control that still moves is
  // taken where it was last seen; only a missing one throws.
  for (int frame = 0; frame < patienceInFrames; ++frame) {
    player.NextFrame();
    const std::optional<Target> before = std::exchange(target, FindTarget(candidates()));
    if (before && target && glm::distance(before->spot, target->spot) < 1) break;
  }
  if (!target) throw PlayError("cannot reach \"" + name + "\": " + WhyOutOfReach(candidates()));
  return *target;
}

Target AwaitTarget(Player& player, std::string_view path) {
  return AwaitTarget(player, std::string(path), [path] { return VisibleControls(path); });
}

Target AwaitTarget(Player& player, Handle<SceneObject> object) {
  return AwaitTarget(player, object->Name(), [object] {
    std::vector<VisibleControl> controls = VisibleControls();
    // Matched by object, as several controls may share a name. The name serves only the error
    // message.
    std::erase_if(controls, [&](const VisibleControl& other) { return other.object != object; });
    return controls;
  });
}

// Rests before it lifts, so that the list does not glide on.
void DragList(Player& player, Vec2 from, Vec2 travel) {
  Touchscreen::Get().Queue({FingerEvent::Phase::Down, from});
  Touchscreen::Get().Queue({FingerEvent::Phase::Move, from + travel});
  player.Wait(0.2);
  Touchscreen::Get().Queue({FingerEvent::Phase::Up, from + travel});
  player.NextFrame();
}

}  // namespace

void Player::Press(std::string_view control) { TapAt(AwaitTarget(*this, control).spot); }

void Player::Press(const ui::Button& button) {
  const Handle<SceneObject> object = button.Object();
  if (const auto* list = object->TryAbove<ui::ScrollView>()) {
    const Target view = AwaitTarget(*this, list->Object());
    const Vec2 centre = object->Get<ui::Frame>().ScreenRect().Centre();
    // A drag is needed only if the button's centre lies outside the list. A centre at 700 in a
    // list centred on 400 gives a travel of -300. The list may stop short of that, so the button
    // is looked up again before the tap.
    if (!view.control.rect.Contains(centre)) {
      DragList(*this, view.spot, view.control.rect.Centre() - centre);
    }
  }
  TapAt(AwaitTarget(*this, object).spot);
}

// Plays no frame, so the answer holds for this moment only. It is also null if the name belongs to
// something that is not a button.
ui::Button* Player::PressableButton(std::string_view control) {
  const std::optional<Target> target = FindTarget(VisibleControls(control));
  return target ? target->control.object->Try<ui::Button>() : nullptr;
}

void Player::Slide(std::string_view name, int value) {
  const Handle<ui::Slider> slider = AwaitTarget(*this, name).control.object->Get<ui::Slider>();
  Drag(slider->PointOf(slider->Value()), slider->PointOf(value));
}

void Player::Scroll(std::string_view list, float distance) {
  const Target target = AwaitTarget(*this, list);
  const bool isVertical = target.control.object->Get<ui::ScrollView>().axis == ui::Axis::Vertical;
  // The finger goes against the direction of reading: to get 100 further right it moves 100 to the
  // left, times the screen scale.
  const Vec2 forwards = isVertical ? Vec2(0, 1) : Vec2(-1, 0);
  DragList(*this, target.spot, forwards * distance * ui::ScreenScale());
}

void Player::Type(std::string_view field, std::string_view text) {
  // The press is what gives the field the keyboard. The old text then goes by Backspace, one
  // stroke at a time.
  Press(field);
  const Handle<ui::TextField> focused = ui::Finger::Get().FocusedField();
  Require(static_cast<bool>(focused), std::string(field) + " to take the keyboard");
  while (!focused->Text().empty()) focused->Backspace();
  PressKeys(text);
}

void Player::PressKeys(std::string_view text) {
  // Without a focused field the keys are lost, but the frame still passes.
  if (ui::TextField* focused = ui::Finger::Get().FocusedField()) focused->Type(text);
  NextFrame();
}

bool Player::Sees(std::string_view text) const {
  return std::ranges::any_of(VisibleTexts(), [text](const std::string& visible) {
    return visible.find(text) != std::string::npos;
  });
}

void Player::RequireNoTapThroughTheControls() {
  auto* const router = TryFind<GridClickDetector>();
  if (router == nullptr) return;
  std::string findings;
  for (const DrawnSpot& spot : IdleSpots()) {
    // Since the last tap, what blinks may have gone and what slides may have come.
    if (!spot.object || !IsDrawn(*spot.object) || IsControlAt(spot.point)) continue;
    const IndividualBlock* const tapped = router->blockCurrent;
    Touchscreen::Get().Queue({FingerEvent::Phase::Down, spot.point});
    NextFrame();
    // Asked while the finger is still down. It is needed besides the comparison of blocks below,
    // because a tap that reaches the block tapped last would leave blockCurrent unchanged.
    const bool isForTheWorld = ui::Finger::Get().Selected() == nullptr;
    Touchscreen::Get().Queue({FingerEvent::Phase::Up, spot.point});
    NextFrame();
    if (isForTheWorld || router->blockCurrent != tapped) {
      findings += "\n  " + spot.path;
    }
  }
  // Thrown only after all spots have been tried, so one error lists every leak.
  Require(findings.empty(), "no tap to go through to the world, but these let it:" + findings);
}

void Player::RequireTidyScreen() const {
  std::string findings;
  for (const std::string& finding : AuditScreen()) findings += "\n  " + finding;
  Require(findings.empty(), "a tidy screen, but:" + findings);
}

}  // namespace gridwright
