/*
 * Plants, recolours and clears the trees of one block, and clears those of its site along with
 * them. A paid clearing goes through the free one and then charges the price list once, however
 * many blocks the site has. GetMySiblings must have run before a clearing reaches any other block.
 */
#include "state/blocks/block_pre_processor.h"

#include "state/blocks/grid.h"
#include "state/blocks/individual_block.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/economy/price_list.h"

namespace gridwright {

void BlockPreProcessor::AddTrees(const Template& trees) {
  myTrees = Spawn(trees, Object(), [](SceneObject& object) { object.Add<TemporaryTrees>(); });
}

void BlockPreProcessor::ClearTrees(Pay pay) {
  ClearTheTrees();
  PriceList& prices = PriceListFor(pay);
  prices.Charge(prices.GetCostForClearingTrees());
}

void BlockPreProcessor::ClearTheTrees() {
  // Siblings clear only their own trees. Calling ClearTheTrees on them would never end where two
  // blocks list each other.
  for (BlockPreProcessor* sibling : listOfFinalNeighbours) sibling->ClearOwnTrees();
  ClearOwnTrees();
}

void BlockPreProcessor::ClearOwnTrees() {
  Block& block = Object().Get<IndividualBlock>().thisBlockData;
  block.isTrees = false;
  DestroyMyTrees();
  Find<GameobjectSequenceData>().AddDataToDictOfGameobjectBlockDataDictForTrees(false,
                                                                                block.coordinates);
}

void BlockPreProcessor::DestroyMyTrees() {
  if (myTrees) myTrees->Discard();
  myTrees = nullptr;
}

void BlockPreProcessor::ActivateCorrectTrees(TreesColour treesColour) {
  if (!myTrees) return;
  // AddTrees overwrites the handle, so the old trees must go first or nothing here could remove
  // them later.
  DestroyMyTrees();
  AddTrees(Find<Grid>().treeVariants.at(static_cast<std::size_t>(treesColour)));
}

void BlockPreProcessor::GetMySiblings() {
  const auto& own = Object().Get<IndividualBlock>();
  const auto isElectric = [&](GridCoordinate step) {
    const IndividualBlock* const block = own.Neighbour(step);
    return block != nullptr && block->thisBlockData.isElecBlock;
  };
  // Electric ground at y - 1 or y + 1 means that the strip passes beside this block along x. Block
  // (4, 7) with electric ground at (4, 8) then looks at (2, 7), (3, 7), (5, 7) and (6, 7).
  const bool stripRunsAlongX = isElectric({0, -1}) || isElectric({0, 1});
  listOfFinalNeighbours.clear();
  for (const int distance : {-2, -1, 1, 2}) {
    const auto step = stripRunsAlongX ? GridCoordinate{distance, 0} : GridCoordinate{0, distance};
    const IndividualBlock* const block = own.Neighbour(step);
    if (block == nullptr || isElectric(step) || block->thisBlockData.isRoad) continue;
    listOfFinalNeighbours.push_back(&block->Object().Get<BlockPreProcessor>());
  }
}

}  // namespace gridwright
