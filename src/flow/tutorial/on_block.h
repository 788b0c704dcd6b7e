#pragma once

#include "state/blocks/grid.h"
#include "state/blocks/individual_block.h"

// The lessons keep no building: any may be removed, or replaced by an upgrade, while they wait.
namespace gridwright {

inline IndividualBlock& LessonBlock(GridCoordinate cell) { return *Find<Grid>().BlockAt(cell); }

// A component of what stands on the block or is open over it at this moment, or null.
template <class T>
T* OnBlock(GridCoordinate cell) {
  return LessonBlock(cell).Object().TryBelow<T>();
}

}  // namespace gridwright
