#include "construction/wires/corner_turns.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace gridwright {
namespace {

// Where the predecessor stands, seen from the new building.
constexpr GridCoordinate west{-1, 0};
constexpr GridCoordinate east{1, 0};
constexpr GridCoordinate north{0, 1};
constexpr GridCoordinate south{0, -1};
constexpr std::nullopt_t stays = std::nullopt;

struct Row {
  GridCoordinate side;
  int predecessorAngle;
  Turns turns;
};

constexpr auto trunkPoleAfterSubStation = std::to_array<Row>({
    {west, 0, {stays, 0}},
    {west, 90, {stays, 180}},
    {west, 180, {270, 0}},
    {east, 0, {90, 180}},
    {east, 90, {0, 0}},
    {east, 180, {stays, 180}},
});

constexpr auto branchPoleAfterFork = std::to_array<Row>({
    {west, 0, {stays, 180}},
    {west, 90, {stays, 0}},
    {west, 180, {270, 180}},
    {east, 0, {90, 0}},
    {east, 90, {0, 180}},
    {east, 180, {stays, 0}},
});

constexpr auto poleInLine = std::to_array<Row>({
    {west, 270, {315, 0}},
    {west, 0, {stays, 0}},
    {west, 180, {stays, 180}},
    {west, 90, {45, 0}},
    {east, 0, {stays, 0}},
    {east, 180, {stays, 180}},
    {east, 90, {135, 180}},
    {east, 270, {225, 180}},
    {north, 270, {315, stays}},
    {north, 0, {45, 90}},
    {north, 90, {stays, 90}},
    {north, 180, {135, 90}},
    {south, 0, {315, 270}},
    {south, 270, {stays, 270}},
    {south, 180, {225, 270}},
});

constexpr auto subStationAfterPole = std::to_array<Row>({
    {west, 270, {315, 0}},
    {west, 0, {stays, 0}},
    {west, 90, {45, 0}},
    {west, 180, {stays, 180}},
    {east, 0, {stays, 0}},
    {east, 180, {stays, 180}},
    {east, 90, {135, 180}},
    {east, 270, {stays, 0}},
    {north, 270, {stays, 315}},
    {north, 180, {stays, 180}},
    {north, 0, {stays, 0}},
    {north, 90, {stays, 90}},
    {south, 0, {stays, 90}},
    {south, 270, {stays, 270}},
    {south, 180, {stays, 180}},
});

// The substation's own turn; the consumer station's comes from its side alone.
constexpr auto subStationBeforeConsumerStation = std::to_array<Row>({
    {east, 0, {90, stays}},
    {north, 180, {90, stays}},
    {south, 0, {270, stays}},
});

// Unturned, a consumer station stands in the (+x, -z) corner of its plot, and turned half round in
// the (-x, +z) one. It takes the corner on its substation's side, whichever way that substation
// stands, so that its wires keep clear of the consumer building in the middle.
constexpr auto consumerStationCorners = std::to_array<std::pair<GridCoordinate, int>>({
    {west, 180},
    {north, 180},
    {east, 0},
    {south, 0},
});

Turns LookUp(std::span<const Row> table, const Joint& joint) {
  const auto row = std::ranges::find_if(table, [&](const Row& candidate) {
    return candidate.side == joint.stepToPredecessor &&
           candidate.predecessorAngle == joint.predecessorAngle;
  });
  return row == table.end() ? Turns{} : row->turns;
}

Turns ConsumerStationTurns(const Joint& joint) {
  Turns turns = LookUp(subStationBeforeConsumerStation, joint);
  const auto corner = std::ranges::find(consumerStationCorners, joint.stepToPredecessor,
                                        &std::pair<GridCoordinate, int>::first);
  if (corner != consumerStationCorners.end()) turns.building = corner->second;
  return turns;
}

Turns PoleTurns(const Joint& joint) {
  if (joint.predecessorFamily != BuildingFamily::SubStation) return LookUp(poleInLine, joint);
  if (joint.isOnTrunk) return LookUp(trunkPoleAfterSubStation, joint);
  if (joint.predecessorForks) return LookUp(branchPoleAfterFork, joint);
  // Only a pole stands diagonally, so a substation takes no part in a corner.
  const Turns turns = LookUp(poleInLine, joint);
  return turns.predecessor ? Turns{} : turns;
}

}  // namespace

Turns TurnsAt(const Joint& joint) {
  if (joint.predecessorFamily == BuildingFamily::PowerStation) return {};
  switch (joint.family) {
    case BuildingFamily::PowerLine:
      return PoleTurns(joint);
    case BuildingFamily::SubStation:
      return LookUp(subStationAfterPole, joint);
    case BuildingFamily::ConsumerStation:
      return ConsumerStationTurns(joint);
    default:
      return {};
  }
}

}  // namespace gridwright
