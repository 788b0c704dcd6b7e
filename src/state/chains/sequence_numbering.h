#pragma once

#include <span>

#include "state/buildings/building_data.h"

namespace gridwright {

// Works out the chain, branch and fork numbers of a chain's members, given in placement order.
//
// A chain without forks is all branch 0. A pole that hangs from a fork starts a new branch, one
// above the highest met so far, and everything else takes its predecessor's. So adding a second
// branch renumbers the first as well.
void UpdateSeq_SubSeq_BranchesInSequenceGameobjects(std::span<const Handle<BuildingData>> chain);

// The largest branch number among the members; 0 for none.
int GetHighestSubSequenceNumber(std::span<const Handle<BuildingData>> chain);

// The branch that a building would belong to, judged by the blocks around it and not by its links.
// A pole beside a substation that feeds something else gets a new number.
int GetMySubSeqAndBranchValues(const BuildingData& building,
                               std::span<const Handle<BuildingData>> chain);

}  // namespace gridwright
