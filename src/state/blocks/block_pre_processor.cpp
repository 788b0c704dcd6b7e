#include "state/blocks/block_pre_processor.h"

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
  Block& block = Object().Get<IndividualBlock>().thisBlockData;
  block.isTrees = false;
  if (myTrees) myTrees->Discard();
  myTrees = nullptr;
  Find<GameobjectSequenceData>().AddDataToDictOfGameobjectBlockDataDictForTrees(false,
                                                                                block.coordinates);
}

}  // namespace gridwright
