/*
 * Looks up how a building appears in a state, after checking that its type is known and can be in
 * that state.
 */
#include "network/looks/central_material_reference.h"

#include "platform/core/log.h"

namespace gridwright {
namespace {

// Default ends in true, so each type that passes the check in GetMaterials has at least that look.
// A warehouse that is no consumer building gets NoStock and Default only.
bool HasState(BuildingType type, LookState state) {
  const BuildingFamily family = FamilyOf(type);
  const bool isPowerStation = family == BuildingFamily::PowerStation;
  switch (state) {
    case LookState::Unhealthy:
    case LookState::ToMaintain:
    case LookState::WornOut:
      return isPowerStation || family == BuildingFamily::SubStation ||
             family == BuildingFamily::PowerLine;
    case LookState::Overloaded:
      return isPowerStation;
    case LookState::NoStock:
      return isPowerStation || family == BuildingFamily::WareHouse;
    case LookState::NoPower:
      return IsConsumerBuilding(type);
    case LookState::Default:
      break;
  }
  return true;
}

}  // namespace

const BuildingLook* CentralMaterialReference::GetMaterials(BuildingType typeOfBuilding,
                                                           LookState state) const {
  if (!IsNetworkBuilding(typeOfBuilding) && !IsConsumerBuilding(typeOfBuilding)) {
    LogWarning("Unknown building type or material type.");
    return nullptr;
  }
  // The pointer leads into the table itself, so later changes made through Of show in it.
  return HasState(typeOfBuilding, state) ? &looks.at(static_cast<std::size_t>(state)) : nullptr;
}

}  // namespace gridwright
