#pragma once

#include "platform/scene/scene.h"
#include "state/economy/pay.h"

namespace gridwright {

// Marks the trees object among a block's children.
class TemporaryTrees final : public Component {};

// Beside the IndividualBlock of every block: looks after its trees.
class BlockPreProcessor final : public Component {
 public:
  void AddTrees(const Template& trees);

  // Clear the trees and charge game money or special keys. The caller has tested the balance.
  void ClearTreesSlow() { ClearTrees(Pay::Money); }
  void ClearTreesFast() { ClearTrees(Pay::Keys); }
  // Clears them without payment, and saves that they are gone.
  void ClearTheTrees();

 private:
  void ClearTrees(Pay pay);

  Handle<SceneObject> myTrees;
};

}  // namespace gridwright
