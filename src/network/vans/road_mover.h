#pragma once

#include "network/routes/path_finder.h"
#include "platform/scene/component.h"

namespace gridwright {

// Drives its object from block to block.
class RoadMover : public Component {
 public:
  // Blocks a second. A block never takes less than a frame.
  float speed = 1;

 protected:
  // The first step is spent standing on the route's first block.
  Routine Drive(Route route);

  PathFinder pathFinder;
};

// A one-way mover that reports to nobody.
class UpgradeVan final : public RoadMover {
 public:
  void MoveFromAtoB(IndividualBlock& pointA, IndividualBlock& pointB);

 private:
  Routine Move(IndividualBlock* pointA, IndividualBlock* pointB);
};

}  // namespace gridwright
