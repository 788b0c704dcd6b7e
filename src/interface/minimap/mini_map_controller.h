#pragma once

#include "platform/controls/widgets/image.h"
#include "platform/controls/widgets/slider.h"
#include "platform/drawing/camera.h"

namespace gridwright {

// The map camera, which looks straight down. Closed, it follows the main camera and shows in a
// corner; expanded, it fills the screen and can be dragged and zoomed.
class MiniMapController final : public Component {
 public:
  // The tag of the element on which a finger drags and taps the expanded map.
  static constexpr const char* mapTag = "MiniMap";
  // The drag's speed is only defined for these sizes of the map camera.
  static constexpr int nearestZoom = 1;
  static constexpr int farthestZoom = 80;
  static constexpr int cornerZoom = 60;

  static bool IsFingerOnMap();

  void Start() override;
  void LateTick() override;

  bool IsOpen() const;
  void ButtonClicked();
  void CloseExpandedMiniMap();

  Handle<Camera> miniMapCamera;
  Handle<ui::Frame> miniMapExpanded;
  Handle<ui::Image> miniMapExpandedScreen;
  Handle<ui::Image> miniMapMinimizedScreen;
  Handle<ui::Slider> minimapSizeSlider;
  // The expanded map's buttons and slider, which appear once it has grown.
  Handle<SceneObject> expandedControls;
  // The expanded panel grows from this scale, about its pivot.
  float foldedScale = 1;
  float cornerRedrawInterval = 0;

 private:
  void ShowCornerMap();
  void HandleMinimapZoom();
  void MoveMinimapCamera(Vec2 dragOffset) const;
  int Zoom() const;
  Routine ShowControlsSoon() const;

  float minimapSwipeMultiplier = 2;
  RoutineHandle controlsDelay;
};

}  // namespace gridwright
