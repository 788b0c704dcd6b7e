#pragma once

#include "platform/controls/widgets/button.h"

namespace gridwright {

// Taps on the expanded map: selecting a building, and flying the camera rig to it.
class MinimapFunctioning final : public Component {
 public:
  enum class Afterwards { CloseMap, LeaveMap };

  void Start() override;
  void LateTick() override { switchToBuildingButton->interactable = SelectedBuilding() != nullptr; }

  void MiniMapExpandedClickHandler(Vec2 screenPosition);
  // Selects the town's first power station and flies there, if a building still stands on its
  // block.
  void ResetPosition();
  void SwitchCameraToBuilding(Afterwards afterwards);

  SceneObject* SelectedBuilding() const { return selectedBuilding.Get(); }

  // Usable only while something is selected.
  Handle<ui::Button> switchToBuildingButton;

 private:
  bool SelectBelow(Vec3 worldPoint);
  static Routine FlyTo(Vec3 building);

  Handle<SceneObject> selectedBuilding;
  Handle<SceneObject> selectedBuildingHighlightImage;
  RoutineHandle flight;
};

}  // namespace gridwright
