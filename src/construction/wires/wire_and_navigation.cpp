/*
 * Keeps wires attached when a building rises or turns. A wire belongs to the later building of a
 * pair, so RedrawWiresAround redraws the building's own spans and then those of its successors.
 * CheckForRotation describes the joint to TurnsAt and applies the angles it gets; the building
 * must already be linked to a predecessor.
 */
#include "construction/wires/wire_and_navigation.h"

#include <cmath>

#include "construction/placement/building_rise.h"
#include "construction/wires/corner_turns.h"
#include "platform/scene/scene_object.h"
#include "state/buildings/building_data.h"

namespace gridwright {
namespace {

// Rounding turns 269.99 into 270, where a bare cast would give 269 and match no row of the turn
// tables. The remainder makes 360 into 0.
int AngleOf(const SceneObject& building) {
  return static_cast<int>(std::lround(building.LocalEuler().y)) % 360;
}

}  // namespace

void WireAndNavigation::SetUp() {
  Object().Get<BuildingRise>().OnRisen.Subscribe(*this, [this] { RedrawWiresAround(); });
}

void WireAndNavigation::CheckForRotation() {
  const auto& building = Object().Get<BuildingData>();
  const BuildingData& predecessor = *building.Predecessor();
  const Turns turns = TurnsAt({
      .family = building.Family(),
      .isOnTrunk = building.subSequenceOfBuilding == 0,
      .predecessorFamily = predecessor.Family(),
      .predecessorForks = predecessor.myBranches != 0,
      .stepToPredecessor = predecessor.GetBlock().Coordinates() - building.GetBlock().Coordinates(),
      .predecessorAngle = AngleOf(predecessor.Object()),
  });
  // Turning the predecessor second redraws this building's wires once more as those of a
  // successor, with both ends in place.
  if (turns.building) UpdateWireAndObject(*turns.building);
  if (turns.predecessor)
    predecessor.Object().Get<WireAndNavigation>().UpdateWireAndObject(*turns.predecessor);
}

void WireAndNavigation::UpdateWireAndObject(int angle) {
  Object().SetLocalEuler({0, angle, 0});
  RedrawWiresAround();
}

void WireAndNavigation::RedrawOwnWires() {
  if (!BlockOf(Object())->thisBlockData.hasInstantiated) return;
  for (const Handle<Wire>& span : spans) span->UpdateWirePosition();
}

void WireAndNavigation::RedrawWiresAround() {
  RedrawOwnWires();
  for (const BuildingData* successor : Object().Get<BuildingData>().Successors()) {
    successor->Object().Get<WireAndNavigation>().RedrawOwnWires();
  }
}

}  // namespace gridwright
