/*
 * Switches one camera between two images: a corner map that follows the main camera, and an
 * expanded map that the player drags and zooms. Each switch gives the camera a new render texture,
 * size, layer mask and redraw interval, and GridClickDetector is told when the map opens or
 * closes. Whether the map is open is read from the expanded panel's own switch, so there is no
 * separate flag to keep in step.
 */
#include "interface/minimap/mini_map_controller.h"

#include <algorithm>

#include "construction/taps/grid_click_detector.h"
#include "interface/camera/camera_movement.h"
#include "interface/display/base_reference_ui.h"
#include "platform/controls/input/finger.h"
#include "platform/controls/tweens.h"

namespace gridwright {
namespace {

// Makes the camera draw into the image, one texel to a pixel, and lets go of its previous target.
void DrawInto(Camera& camera, ui::Image& image) {
  const Vec2 pixels = image.GetFrame().ScreenRect().Size();
  image.texture = MakeRenderTexture(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  camera.target = image.texture;
}

}  // namespace

bool MiniMapController::IsFingerOnMap() {
  const SceneObject* const selected = ui::Finger::Get().Selected();
  return selected != nullptr && selected->Tag() == mapTag;
}

void MiniMapController::Start() {
  minimapSizeSlider->OnChanged.Subscribe(*this, [this](int) { HandleMinimapZoom(); });
  Find<CameraMovement>().OnMinimapDragged.Subscribe(
      *this, [this](Vec2 offset) { MoveMinimapCamera(offset); });
  ShowCornerMap();
}

void MiniMapController::LateTick() {
  // While expanded, the camera stays where the player has dragged it.
  if (IsOpen()) return;
  SceneObject& eye = miniMapCamera->Object();
  const Vec3 followed = MainCamera().Object().Position();
  eye.SetPosition({followed.x, eye.Position().y, followed.z + 50});
}

bool MiniMapController::IsOpen() const { return miniMapExpanded->Object().IsSwitchedOn(); }

void MiniMapController::ButtonClicked() {
  if (IsOpen()) return;
  Find<BaseReferenceUI>().MoveAll(Slide::Out, 0.2F);
  Find<GridClickDetector>().minimapIsOpen = true;

  SceneObject& panel = miniMapExpanded->Object();
  panel.SetActive(true);
  // DrawInto sizes the texture by the image's place on the screen, so the panel must be at full
  // scale here. It is folded only afterwards, to grow from there.
  panel.SetLocalScale(Vec3(1));
  DrawInto(*miniMapCamera, *miniMapExpandedScreen);
  miniMapCamera->size = static_cast<float>(Zoom());
  miniMapCamera->layers = MaskOf(Layer::Block, Layer::MiniMap);
  miniMapCamera->redrawInterval = 0;

  panel.SetLocalScale(Vec3(foldedScale));
  ui::ScaleTo(panel, 1, 0.25F);
  controlsDelay = Run(ShowControlsSoon());
}

void MiniMapController::CloseExpandedMiniMap() {
  Find<GridClickDetector>().minimapIsOpen = false;
  ShowCornerMap();
  Find<BaseReferenceUI>().MoveAll(Slide::In, 0.4F);
}

void MiniMapController::ShowCornerMap() {
  // Otherwise a map closed within 0.3 seconds of opening would still have its controls switched
  // on.
  controlsDelay.Stop();
  expandedControls->SetActive(false);
  miniMapExpanded->Object().SetActive(false);
  miniMapExpandedScreen->texture = nullptr;

  DrawInto(*miniMapCamera, *miniMapMinimizedScreen);
  miniMapCamera->size = cornerZoom;
  miniMapCamera->layers = allLayers;
  miniMapCamera->redrawInterval = cornerRedrawInterval;
}

void MiniMapController::HandleMinimapZoom() {
  miniMapCamera->size = static_cast<float>(Zoom());
  // Whole-number division: zoom 80 gives 3 - 2 = 1 step, and zoom 1 gives 238. From 81 on it would
  // give 0 or less, and MoveMinimapCamera divides by the result.
  const int steps = 240 / Zoom() - 2;
  minimapSwipeMultiplier = static_cast<float>(steps) * 1.15F;
}

void MiniMapController::MoveMinimapCamera(Vec2 dragOffset) const {
  if (!IsFingerOnMap()) return;
  const Vec2 step = dragOffset / (minimapSwipeMultiplier * 5);
  SceneObject& eye = miniMapCamera->Object();
  eye.SetPosition(eye.Position() + Vec3(step.x, 0, step.y));
}

int MiniMapController::Zoom() const {
  return std::clamp(minimapSizeSlider->Value(), nearestZoom, farthestZoom);
}

Routine MiniMapController::ShowControlsSoon() const {
  // A little longer than the 0.25 seconds the panel takes to grow.
  co_await RealSeconds(0.3);
  expandedControls->SetActive(true);
}

}  // namespace gridwright
