#pragma once

#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/scene.h"
#include "state/blocks/grid_area.h"

namespace gridwright {

class IndividualBlock;

// On the parent of all blocks. `Find<Grid>()->BlockAt({2, -1})` takes constant time.
class Grid final : public Component {
 public:
  static constexpr int startOrder = -10;

  explicit Grid(GridArea extent);

  // For whoever builds the scene: files a block under its coordinate.
  void AddBlock(IndividualBlock& block);

  // Null where there is only woodland, and beyond the map.
  IndividualBlock* BlockAt(GridCoordinate coordinate) const;
  const std::vector<IndividualBlock*>& Blocks() const { return blocks; }

  // The blocks that are switched on one by one when the scene starts.
  static bool IsCentral(GridCoordinate coordinate);

  void Start() override;

  // The looks of a block's trees, used in turn.
  std::vector<Template> treeVariants;

 private:
  Routine ActivateCentralBlocks();
  Routine PlantTrees();

  GridArea extent;
  std::vector<IndividualBlock*> cells;
  std::vector<IndividualBlock*> blocks;
};

}  // namespace gridwright
