/*
 * Finds what stands on a block and which blocks lie around it. The contents are found by child
 * position, so the order of a block object's first three children must not change. Neighbours come
 * from the grid, which answers null where it has no block.
 */
#include "state/blocks/individual_block.h"

#include "platform/drawing/model_view.h"
#include "state/blocks/grid.h"
#include "state/buildings/building_data.h"

namespace gridwright {

IndividualBlock::IndividualBlock(Grid& grid, const Block& authored)
    : thisBlockData(authored), grid(&grid) {}

SceneObject& IndividualBlock::Slot() const { return Object().Child(0); }
SceneObject& IndividualBlock::Highlighter() const { return Object().Child(2); }

void IndividualBlock::ShowHighlight(Colour colour) const {
  // The tint is set before the highlighter is switched on, so it never appears in the previous
  // colour.
  Highlighter().Get<ModelView>().look.tint = {colour.r, colour.g, colour.b, colour.a};
  Highlighter().SetActive(true);
}

void IndividualBlock::HideHighlight() const { Highlighter().SetActive(false); }

// During a replacement this is still the old building, while NetworkBuilding already gives the new
// one.
SceneObject* IndividualBlock::Building() const { return Slot().TryChild(0); }

BuildingData* IndividualBlock::NetworkBuilding() const {
  // From the back: a replacement stands behind the building it replaces until that one is gone.
  const SceneObject& slot = Slot();
  for (int index = slot.ChildCount() - 1; index >= 0; --index) {
    const SceneObject& child = slot.Child(index);
    auto* building = child.Try<BuildingData>();
    // A consumer building without BuildingData is passed over, which leaves the station beside it
    // to be found.
    if (building != nullptr && !child.IsDoomed()) return building;
  }
  return nullptr;
}

IndividualBlock* IndividualBlock::Neighbour(GridCoordinate step) const {
  return grid->BlockAt(Coordinates() + step);
}

std::vector<IndividualBlock*> IndividualBlock::EdgeNeighbours() const {
  std::vector<IndividualBlock*> neighbours;
  for (const GridCoordinate step : edgeSteps) {
    if (IndividualBlock* neighbour = Neighbour(step)) neighbours.push_back(neighbour);
  }
  return neighbours;
}

std::vector<IndividualBlock*> IndividualBlock::GetNearByBlocks() const {
  std::vector<IndividualBlock*> blocks;
  for (const int x : {-1, 0, 1}) {
    for (const int y : {-1, 0, 1}) {
      IndividualBlock* block = Neighbour({x, y});
      // Step (0, 0) leads back to this block, which is no neighbour of itself.
      if (block != nullptr && block != this) blocks.push_back(block);
    }
  }
  return blocks;
}

IndividualBlock* BlockOf(const SceneObject& object) { return object.TryAbove<IndividualBlock>(); }

}  // namespace gridwright
