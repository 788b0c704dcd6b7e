/*
 * Puts the components for tapping, placing, removing and upgrading buildings on the shared
 * managers object. The templates are all made here, so the placer has one for each type that
 * passes the filter.
 */
#include "scenes/construction/construction_managers.h"

#include "construction/placement/objects_instantiator.h"
#include "construction/removal/delete_building_handler.h"
#include "construction/taps/grid_click_detector.h"
#include "construction/upgrade/building_upgrade.h"
#include "scenes/buildings/building_templates.h"
#include "scenes/level_scene.h"

namespace gridwright {

void AddConstructionManagers(SceneObject& level) {
  SceneObject& managers = Managers(level);

  auto& router = managers.Add<GridClickDetector>();
  router.blockGreenMaterial = Colour::FromBytes(30, 190, 80);
  router.blockRedMaterial = Colour::FromBytes(236, 60, 52);
  router.blockBlueMaterial = Colour::FromBytes(56, 140, 244);

  auto& placer = managers.Add<ObjectsInstantiator>();
  for (int number = 0; number < buildingTypeCount; ++number) {
    const auto type = static_cast<BuildingType>(number);
    // The numbers run over types that cannot be built as well, and BuildingTemplate throws
    // std::out_of_range for those.
    if (IsNetworkBuilding(type) || IsConsumerBuilding(type)) {
      placer.templates.emplace(type, BuildingTemplate(type));
    }
  }

  managers.Add<DeleteBuildingHandler>();
  managers.Add<BuildingUpgrade>();
}

}  // namespace gridwright
