/*
 * Turns an errand's advice into speech, camera moves, a pointing finger and highlighted controls.
 * Lead asks for advice about ten times a second and passes it to Show, which compares it with what
 * is already shown and restarts the finger or highlight only for a new cell or control. Say,
 * SayWithin and Erase wait for their turn at the dialogue box, while Lead does not wait and tries
 * its line again at a later glance. Lead and an explanation run by While both end with
 * StopPointing.
 */
#include "flow/tutorial/guide.h"

#include <limits>
#include <utility>

#include "construction/menu/selectors_activation_manager.h"
#include "construction/taps/grid_click_detector.h"
#include "flow/tutorial/finger_touch_animator.h"
#include "flow/tutorial/slider_finger.h"
#include "interface/camera/camera_movement.h"
#include "interface/display/button_highlighter.h"
#include "interface/messages/dialogue_box_handler.h"
#include "interface/panels/building_panel.h"
#include "interface/prompts/rank_upgrate_prompt_handler.h"
#include "platform/controls/widgets/scroll_view.h"
#include "platform/controls/widgets/slider.h"
#include "platform/drawing/camera.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween.h"
#include "state/blocks/grid.h"
#include "state/blocks/individual_block.h"

namespace gridwright {
namespace {

constexpr double glanceSeconds = 0.1;
constexpr double shortestReadingSeconds = 1;
constexpr float bobSeconds = 2;
// Speed 4 makes a bob of half a second, so 4 bobs fill the 2 seconds; with the rest,
// KeepPointingAt starts again every 4.
constexpr float bobSpeed = 4;
constexpr double restBetweenBobs = 2;

bool IsPlayerElsewhere() {
  return Find<RankUpgratePromptHandler>().baseGO->IsActive() ||
         Find<CameraMovement>().isHeldByMenu || Find<GridClickDetector>().minimapIsOpen;
}

bool CanSpeak() { return !Find<DialogueBoxHandler>().IsBusy() && !IsPlayerElsewhere(); }

Routine TurnToSpeak() {
  if (!CanSpeak()) co_await Until(CanSpeak);
}

std::string_view LineFor(const Advice& advice, const Instructions& instructions) {
  std::string_view line = advice.reason;
  for (const Instruction& instruction : instructions) {
    // The last instruction at or before the current move wins, so the list must be in the order of
    // Move. With lines for Tap and Pay, PickWarehouse keeps the Pay line, while Choose comes
    // before both and leaves just the reason, if there is one.
    if (instruction.move <= advice.move) line = instruction.line;
  }
  return line;
}

Vec3 CentreOf(GridCoordinate cell) { return Vec3(cell.x * blockSize, 0, cell.y * blockSize); }

// Where a tap gets through to the block: a neighbour may stand in front of its centre.
Vec3 SpotOn(GridCoordinate cell) {
  constexpr float reach = 500;
  const Camera& camera = MainCamera();
  for (const Vec3 offset : {Vec3(0, 1, 0), Vec3(0, 3, 0), Vec3(0, 5, 0), Vec3(3, 0, -3)}) {
    const Vec3 spot = CentreOf(cell) + offset;
    // Starts 250 units from the spot on the camera's side and runs 500 along the view, so whatever
    // hides the spot is hit first. The first offset whose hit belongs to the cell is taken.
    const Ray sight{spot - camera.Object().Forward() * (reach / 2), camera.Object().Forward()};
    const auto hit = Physics::Get().CastRay(sight, reach);
    const IndividualBlock* const block = hit ? BlockOf(*hit->object) : nullptr;
    if (block != nullptr && block->Coordinates() == cell) return spot;
  }
  return CentreOf(cell);
}

// Clear of the display around the screen's edges, and with room above for the block's panel.
bool IsInPlainView(GridCoordinate cell) {
  constexpr ui::Rect middle{{0.28F, 0.3F}, {0.72F, 0.62F}};
  return middle.Contains(Vec2(MainCamera().WorldToViewport(CentreOf(cell))));
}

// Panels close by themselves after a while, but not while the player is being sent to them.
void KeepOpen(const SceneObject& control) {
  if (auto* panel = control.TryAbove<AnimControllerBuildingCanvas>()) {
    panel->SelectorsRetractionTimer(true);
  }
  if (auto* menu = control.TryAbove<SelectorsActivationManager>()) {
    menu->SelectorsRetractionTimer(true);
  }
}

void ScrollTo(const SceneObject& control) {
  if (auto* list = control.TryAbove<ui::ScrollView>()) list->Reveal(control.Get<ui::Frame>());
}

}  // namespace

Routine Guide::Say(std::string line, double pause) {
  co_await TurnToSpeak();
  Type(std::move(line));
  co_await TurnToSpeak();
  co_await Seconds(pause);
}

Routine Guide::SayWithin(std::string line, double seconds) {
  co_await TurnToSpeak();
  // Started once the turn has come, so the wait for it is not counted. Given 4 seconds, a line
  // that types in 2 and rests for 1 is followed by 1 more; one that types in 5 takes 6 in all.
  const RoutineHandle allowance = After(seconds, [] {});
  co_await Say(std::move(line), shortestReadingSeconds);
  co_await Until([&allowance] { return !allowance.IsRunning(); });
}

Routine Guide::Erase() {
  co_await TurnToSpeak();
  // Otherwise Lead would take the erased line for one still in the box and not type it again.
  lastLine.clear();
  Find<DialogueBoxHandler>().TextToUnTypingEffect();
  co_await TurnToSpeak();
}

void Guide::Type(std::string line) {
  lastLine = line;
  Find<DialogueBoxHandler>().TextToTypingEffect(std::move(line));
}

Routine Guide::Lead(Errand errand, Instructions instructions, Move goal) {
  std::optional<GridCoordinate> lookedAt;
  bool wasTyping = false;
  for (Advice advice = errand.advise(); advice.move < goal; advice = errand.advise()) {
    const std::string_view line = LineFor(advice, instructions);
    // The last line is kept between calls, so a second Lead with the same instructions does not
    // type it again. While speaking is not possible, the line is left for a later glance.
    if (!line.empty() && line != lastLine && CanSpeak()) Type(std::string(line));
    // Only once for each block, so that the player stays free to look around.
    if (advice.cell && advice.cell != std::exchange(lookedAt, advice.cell) &&
        !IsInPlainView(*advice.cell)) {
      LookAt(*advice.cell);
    }
    Show(advice);
    // The player looks up from the line's last word, and should not find the finger resting.
    const bool isTyping = Find<DialogueBoxHandler>().IsTyping();
    if (std::exchange(wasTyping, isTyping) && !isTyping) PointAfresh(advice.cell);
    co_await Seconds(glanceSeconds);
  }
  StopPointing();
}

Routine Guide::While(std::function<bool()> isRelevant, Routine explanation) {
  if (!isRelevant()) co_return;
  const RoutineHandle explaining = Run(std::move(explanation));
  co_await Until([&] { return !explaining.IsRunning() || !isRelevant(); });
  explaining.Stop();
  StopPointing();
}

Routine Guide::WhileAt(Errand errand, Move move, Routine explanation) {
  return While([errand = std::move(errand), move] { return errand.IsAt(move); },
               std::move(explanation));
}

void Guide::PointAfresh(std::optional<GridCoordinate> cell) {
  pointing.Stop();
  finger->StopAnimatingFinger();
  if (cell) pointing = Run(KeepPointingAt(*cell));
}

void Guide::Show(const Advice& advice) {
  // An unchanged cell leaves the bobbing alone: a restart at each glance, every 0.1 seconds, would
  // never let a bob of half a second finish.
  if (advice.cell != shown.cell) PointAfresh(advice.cell);
  if (advice.control != shown.control) {
    Find<ButtonHighlighter>().StopHighLighting();
    if (advice.control) ScrollTo(*advice.control);
  }
  sliderFinger->ShowOn(advice.move == Move::Slide ? advice.control->Try<ui::Slider>() : nullptr);
  if (advice.control) Invite(advice);
  shown = advice;
}

void Guide::Invite(const Advice& advice) const {
  // Repeated at each glance, ahead of the early return, so that the panel is kept open even when
  // its control is already highlighted.
  KeepOpen(*advice.control);
  auto& highlighter = Find<ButtonHighlighter>();
  if (highlighter.IsHighlighting() || advice.move == Move::Slide) return;
  constexpr float untilStopped = std::numeric_limits<float>::infinity();
  constexpr float faintest = 0.65F;
  const auto& control = advice.control->Get<ui::Frame>();
  if (advice.move == Move::Collect) {
    highlighter.HighLight(control, {untilStopped, 1, noticeColour}, ButtonHighlighter::Fit::Wide);
  } else {
    highlighter.HighLight(control, {untilStopped, 0.5F, invitationColour, faintest});
  }
}

Routine Guide::KeepPointingAt(GridCoordinate cell) {
  for (;;) {
    PointAt(cell);
    co_await Seconds(bobSeconds + restBetweenBobs);
  }
}

void Guide::PointAt(GridCoordinate cell) {
  finger->Object().SetPosition(SpotOn(cell));
  finger->AnimateFinger(bobSeconds, bobSpeed);
}

void Guide::StopPointing() {
  Show({});
  // Show ends only what it has on record. A finger started straight through PointAt, or a
  // highlight from Outline, is not in shown and has to be stopped here.
  finger->StopAnimatingFinger();
  Find<ButtonHighlighter>().StopHighLighting();
}

void Guide::LookAt(GridCoordinate cell) const { Find<CameraMovement>().GlideTo(CentreOf(cell)); }

void Guide::ZoomTo(float cameraSize, float seconds) const {
  Camera& camera = MainCamera();
  // The tween runs on after the call returns, so a caller that needs the zoom finished has to wait
  // for it.
  TweenValue(
      camera, "size", camera.size, cameraSize, seconds,
      [&camera](float size) { camera.size = size; }, Ease::InOut);
}

void Guide::Outline(const Handle<SceneObject>& control, float seconds) const {
  if (!control) return;
  Find<ButtonHighlighter>().HighLight(control->Get<ui::Frame>(), {seconds, 0.5F, noticeColour});
}

void Guide::OutlineGround(GridCoordinate centre, float side, float seconds) const {
  Find<ButtonHighlighter>().HighLight(Find<Grid>().BlockAt(centre)->Object(),
                                      {seconds, 1, noticeColour}, Vec2(side));
}

}  // namespace gridwright
