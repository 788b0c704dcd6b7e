#pragma once

#include <vector>

#include "platform/routines/routine.h"

namespace gridwright {

class IndividualBlock;

// Blocks that share an edge, from start to end, both included. Empty where no road leads.
using Route = std::vector<IndividualBlock*>;

// Finds a shortest route over road blocks, and of those one through the fewest buildings. It looks
// at one ring of blocks a frame:
//
//   PathFinder finder;
//   co_await finder.FindRouteBetweenTwoBuildings(site, warehouse);
//   if (finder.IsPathFound()) Drive(finder.GetListOfPathBlocks());
class PathFinder {
 public:
  // Always ends. `site` may be left through its road mark.
  Routine FindRouteBetweenTwoBuildings(IndividualBlock* site, IndividualBlock* destination);

  bool IsPathFound() const { return !route.empty(); }
  const Route& GetListOfPathBlocks() const { return route; }

 private:
  Route route;
};

// The electric block that serves a site as its driveway for the length of a job, or null when it
// has none. Only the site's own searches count it as road: the block's flag is never
// touched, so there is nothing to undo and nothing wrong can be saved.
IndividualBlock* RoadMarkOf(const IndividualBlock& site);

}  // namespace gridwright
