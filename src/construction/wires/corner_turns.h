#pragma once

#include <optional>

#include "state/blocks/grid_coordinate.h"
#include "state/buildings/building_type.h"

namespace gridwright {

// A new substation, pole or consumer station, and the building it hangs from.
struct Joint {
  BuildingFamily family = BuildingFamily::None;
  bool isOnTrunk = true;
  BuildingFamily predecessorFamily = BuildingFamily::None;
  bool predecessorForks = false;
  // From the new building's block to its predecessor's.
  GridCoordinate stepToPredecessor;
  int predecessorAngle = 0;
};

// Degrees about the upright axis. A building without an angle here stays as it stands.
struct Turns {
  std::optional<int> predecessor;
  std::optional<int> building;

  friend bool operator==(const Turns&, const Turns&) = default;
};

// How the two turn so that the line follows the grid: square on a straight run, diagonal at a
// corner.
Turns TurnsAt(const Joint& joint);

}  // namespace gridwright
