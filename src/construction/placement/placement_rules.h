#pragma once

#include "construction/refusal.h"
#include "state/buildings/building_type.h"

namespace gridwright {

class IndividualBlock;

// What the placement rules say about a building on a block.
struct SiteVerdict {
  Refusal refusal = Refusal::None;
  // The block that an accepted substation, pole or consumer station would hang from.
  IndividualBlock* predecessor = nullptr;
};

// Whether the block is the right kind of ground for the type, with room for it in its slot.
Refusal CheckGround(const IndividualBlock& block, BuildingType type);

// CheckGround, then the rule of the type's family, which looks at the four blocks that share an
// edge with this one. Changes nothing.
SiteVerdict CheckSite(const IndividualBlock& block, BuildingType type);

// Whether a building of one family may ever follow one of the other in a chain.
bool CanFeed(BuildingFamily predecessor, BuildingFamily successor);

// Whether the building on `predecessor` can take a successor of this type now, whatever their
// levels. A pole carries only one.
bool CanHangFrom(BuildingType type, const IndividualBlock& predecessor);

}  // namespace gridwright
