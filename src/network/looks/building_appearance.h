#pragma once

#include <bitset>
#include <functional>

#include "network/looks/central_material_reference.h"
#include "platform/scene/component.h"

namespace gridwright {

class ModelView;

// On every building: shows the most pressing of the states that its other components report.
class BuildingAppearance final : public Component {
 public:
  explicit BuildingAppearance(BuildingType type) : type(type) {}

  void Start() override;
  // Turns the map icon back, so that it does not turn with its building.
  void CorrectMinimapHighLightingImageRotation() const;

  void Report(LookState state, bool applies);
  LookState Shown() const { return shown; }

  // For all its chimneys.
  void SetSmoking(bool isSmoking) const;

  Handle<ModelView> model;
  // The building's icon on the map. The map shows it upright, however the building has been
  // turned: to face its driveway, at a corner of its line, or as its predecessor stood.
  Handle<SceneObject> minimapViewBuildingImage;
  // Builds the badge of a look under the building. Few buildings have one at a time, so it exists
  // only while it shows.
  std::function<SceneObject&(SceneObject& building, const BuildingLook&)> addBadge;

 private:
  void Show(const BuildingLook& look);

  BuildingType type;
  std::bitset<lookStateCount> reported;
  LookState shown = LookState::Default;
  Handle<SceneObject> badge;
};

}  // namespace gridwright
