#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/core/colour.h"
#include "platform/scene/component.h"
#include "state/buildings/building_type.h"

namespace gridwright {

// The states that a building can show, the most pressing first.
enum class LookState { Unhealthy, Overloaded, NoStock, ToMaintain, WornOut, NoPower, Default };
inline constexpr std::size_t lookStateCount = 7;

struct BuildingLook {
  // For the walls, trim and roof.
  Colour tint;
  float desaturation = 0;
  // The picture that floats over the building, if any, and the colour of the ring around it.
  std::string badge;
  Colour badgeColour;
};

// The scene's table of how buildings and wires look in each state.
class CentralMaterialReference final : public Component {
 public:
  // Null for a state that the type does not have.
  const BuildingLook* GetMaterials(BuildingType typeOfBuilding, LookState state) const;

  BuildingLook& Of(LookState state) { return looks.at(static_cast<std::size_t>(state)); }

  std::array<Colour, 2> liveWire;
  Colour stoppedWire;
  Colour freeLamp;
  Colour busyLamp;

 private:
  std::array<BuildingLook, lookStateCount> looks;
};

}  // namespace gridwright
