#pragma once

#include <vector>

#include "platform/core/colour.h"
#include "platform/scene/scene.h"
#include "state/blocks/block.h"

namespace gridwright {

class BuildingData;
class Grid;

// On every block object, which is named "x,y", tagged "Block" and laid out as follows:
//
//   child 0  the building slot, with the block's collider. Its child 0 is the building; a consumer
//            station joins its consumer building as child 1.
//   child 1  the label, which is never shown: it holds the highlighter's place
//   child 2  the selection highlighter
//   later    trees, a van, open canvases
//
// Blocks live as long as the scene, so a plain pointer to one stays good.
class IndividualBlock final : public Component {
 public:
  IndividualBlock(Grid& grid, const Block& authored);

  GridCoordinate Coordinates() const { return thisBlockData.coordinates; }

  SceneObject& Slot() const;
  SceneObject& Highlighter() const;

  void ShowHighlight(Colour colour) const;
  void HideHighlight() const;

  // The slot's first child, or null: on a consumer block that is the consumer building.
  SceneObject* Building() const;
  // The power station, substation, pole, warehouse or consumer station here, or null.
  BuildingData* NetworkBuilding() const;

  // The block `step` away, or null where the map has none.
  IndividualBlock* Neighbour(GridCoordinate step) const;
  // The blocks that share an edge with this one, in the order of `edgeSteps`.
  std::vector<IndividualBlock*> EdgeNeighbours() const;
  // Those and the four diagonal ones, by x and then y.
  std::vector<IndividualBlock*> GetNearByBlocks() const;

  Block thisBlockData;

 private:
  Grid* grid;
};

// The block that an object is or stands on, however deep below it; null for anything else.
IndividualBlock* BlockOf(const SceneObject& object);

}  // namespace gridwright
