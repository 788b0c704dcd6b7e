#pragma once

#include <vector>

#include "platform/scene/scene.h"
#include "state/economy/pay.h"

namespace gridwright {

// Marks the trees object among a block's children.
class TemporaryTrees final : public Component {};

// In the order of the grid's first four tree variants.
enum class TreesColour { Orange, Violet, Blue, Green };

// Beside the IndividualBlock of every block: looks after its trees.
class BlockPreProcessor final : public Component {
 public:
  void AddTrees(const Template& trees);

  // Clear the trees and charge game money or special keys. The caller has tested the balance.
  void ClearTreesSlow() { ClearTrees(Pay::Money); }
  void ClearTreesFast() { ClearTrees(Pay::Keys); }
  // Clears them without payment, and saves that they are gone.
  void ClearTheTrees();

  // Swaps the block's trees for the variant that stands for this colour.
  void ActivateCorrectTrees(TreesColour treesColour);
  // Makes one site of this block and those up to two away along its electric strip: from then on
  // their trees are cleared together with its own.
  void GetMySiblings();

 private:
  void ClearTrees(Pay pay);
  void ClearOwnTrees();
  void DestroyMyTrees();

  Handle<SceneObject> myTrees;
  std::vector<BlockPreProcessor*> listOfFinalNeighbours;
};

}  // namespace gridwright
