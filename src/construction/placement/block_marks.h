#pragma once

#include <optional>

#include "state/blocks/block.h"

namespace gridwright {

class IndividualBlock;

// Writes into a block's record, and its driveway's, that a building of this type now stands there.
void MarkBuilt(IndividualBlock& block, BuildingType type, const IndividualBlock* predecessor);

// Takes a network building out of its block's record. Roads that others need stay.
void MarkCleared(IndividualBlock& block);

// The electric block in front of a plot, over which vans reach it; null when it touches none.
IndividualBlock* DrivewayOf(const IndividualBlock& plot);

// A saved chain lists its members in order but not their links, which is enough for a member that
// touches only one building that could feed it, its own successors apart. Any other has its
// predecessor's cell in its record, in the fields that its finished countdown has no more use for.
std::optional<GridCoordinate> RecordedPredecessor(const Block& record);

}  // namespace gridwright
