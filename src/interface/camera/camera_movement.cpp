#include "interface/camera/camera_movement.h"

#include "construction/taps/grid_click_detector.h"
#include "interface/camera/camera_movement_area_data.h"
#include "interface/touch/touch_input.h"
#include "platform/controls/input/finger.h"
#include "platform/drawing/camera.h"
#include "platform/scene/scene.h"
#include "state/blocks/individual_block.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

// A finger that began on a control, such as a slider, keeps to it when it slips off.
bool IsTouchOnWorld() {
  return ui::Finger::Get().Selected() == nullptr && ui::Finger::ElementUnder() == nullptr;
}

}  // namespace

void CameraMovement::Start() {
  TouchInput& touch = Find<TouchInput>();
  touch.OnStartTouch.Subscribe(*this, [this](Vec2) { isDragging = true; });
  touch.OnEndTouch.Subscribe(*this, [this, &touch](Vec2) {
    isDragging = false;
    if (touch.isSwiping) StopGliding();
  });

  // A demotion leaves the wider rectangle, and so does a relaunch after it.
  auto& ranks = Find<HandleRankPointsAndRanks>();
  ranks.OnRankRestored.Subscribe(*this, [this] { RankChanged(); });
  ranks.OnRankUpgraded.Subscribe(*this, [this] { RankChanged(); });
  RankChanged();
}

void CameraMovement::Tick() {
  if (isDragging && Find<GridClickDetector>().minimapIsOpen) {
    OnMinimapDragged.Raise(DragOffset());
  } else if (isDragging && !isHeldByMenu && IsTouchOnWorld()) {
    // Each step is a fifth of the whole drag, so a longer drag pans faster.
    const Vec2 step = DragOffset() / 5.0F;
    MoveRig(Rig().Position() + Vec3(step.x, 0, step.y));
  }
  const Vec2 currentFrame = TouchInput::GetCurrentTouchPos();
  isDragging = currentFrame != std::exchange(lastFrame, currentFrame);
}

SceneObject& CameraMovement::Rig() const { return Object().Parent(); }

Vec3 CameraMovement::Clamped(Vec3 position) const {
  return glm::clamp(position, areaLimit.min, areaLimit.max);
}

void CameraMovement::ClickAreaChecker() {
  if (!IsTouchOnWorld()) return;
  const ui::Rect centre = centralArea->ScreenRect();
  const Vec2 start = TouchInput::TouchStartPosition();
  if (glm::all(glm::lessThan(centre.min, start)) && glm::all(glm::lessThan(start, centre.max))) {
    return;
  }
  MoveCameraGlobal();
}

void CameraMovement::MoveCameraGlobal() {
  const IndividualBlock* const block = Find<GridClickDetector>().blockCurrent;
  if (block != nullptr) GlideTo(block->Object().Position());
}

void CameraMovement::GlideTo(Vec3 worldPoint) {
  StopGliding();
  glide = Run(Glide(Clamped(worldPoint + rigOffset)));
}

void CameraMovement::FireOnCameraMovedEvent() const {
  if (LiveProcessDataChecker::Get().isReloadProcessComplete) OnCameraMoved.Raise();
}

// The play area follows the highest rank ever reached, and the camera must reach all of it: the
// outer buildings are repaired by tapping them.
void CameraMovement::RankChanged() {
  areaLimit =
      CameraMovementAreaData::GetConstraints(HandleRankPointsAndRanks::HighestRankReached());
}

Vec2 CameraMovement::DragOffset() const {
  const Camera& camera = Object().Get<Camera>();
  return camera.ScreenToWorld(TouchInput::TouchStartPosition()) -
         camera.ScreenToWorld(TouchInput::GetCurrentTouchPos());
}

void CameraMovement::MoveRig(Vec3 position) const {
  Rig().SetPosition(Clamped(position));
  FireOnCameraMovedEvent();
}

Routine CameraMovement::Glide(Vec3 target) {
  // The last fraction of a pixel is taken at once: in floats the steps would never cover it.
  constexpr float nearEnough = 0.02F;
  while (glm::distance(Rig().Position(), Clamped(target)) > nearEnough) {
    MoveRig(glm::mix(Rig().Position(), target, 0.15F));
    co_await Seconds(0.01);
  }
  MoveRig(target);
}

}  // namespace gridwright
