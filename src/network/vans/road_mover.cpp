/*
 * Moves an object in straight lines between block positions, a little each frame. An UpgradeVan
 * stands at its start while the path finder works, then drives the blocks it found.
 */
#include "network/vans/road_mover.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/scene/scene_object.h"
#include "state/blocks/individual_block.h"

namespace gridwright {

Routine RoadMover::Drive(Route route) {
  if (route.empty()) co_return;
  Vec3 from = route.front()->Object().Position();
  Object().SetPosition(from);
  for (const IndividualBlock* block : route) {
    const Vec3 to = block->Object().Position();
    // The first block is also the starting point, which leaves no direction to face.
    if (to != from) Object().SetRotation(LookAlong(to - from));
    for (float progress = 0; progress <= 1;) {
      // At speed 1 with frames of 0.4 s, progress runs 0.4, 0.8, 1.2; the cap makes the last step
      // end exactly on the block.
      progress += Clock::Get().FrameTime() * speed;
      Object().SetPosition(from + (to - from) * std::min(progress, 1.0F));
      co_await NextFrame();
    }
    from = to;
  }
}

void UpgradeVan::MoveFromAtoB(IndividualBlock& pointA, IndividualBlock& pointB) {
  // Ends a trip still under way, or two routines would move the van at once.
  EndRoutines();
  Run(Move(&pointA, &pointB));
}

Routine UpgradeVan::Move(IndividualBlock* pointA, IndividualBlock* pointB) {
  Object().SetPosition(pointA->Object().Position());
  co_await pathFinder.FindRouteBetweenTwoBuildings(pointA, pointB);
  co_await Drive(pathFinder.GetListOfPathBlocks());
}

}  // namespace gridwright
