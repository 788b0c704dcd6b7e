/*
 * Converts a live `Block` to its saved record and back. Both directions walk one table of member
 * pointers, so a flag returns from the slot it was written to, and a change to one function needs
 * its mirror in the other.
 */
#include "state/saves/block_to_save.h"

#include <cstddef>

namespace gridwright {
namespace {

// The block file depends on this order.
constexpr std::array savedFlags{
    &Block::isRoad,
    &Block::isTrees,
    &Block::isConsumer,
    &Block::isOccupied,
    &Block::isElecBlock,
    &Block::hasAdjacent,
    &Block::hasWarehouse,
    &Block::hasPowerLine,
    &Block::hasSubStation,
    &Block::hasInstantiated,
    &Block::isChainComplete,
    &Block::hasPowerStation,
    &Block::isBuildingBlock,
    &Block::isMainConstBlock,
    &Block::hasConsumerStation,
    &Block::isMainConsumerBlock,
    &Block::isDataAdded,
    &Block::isTimerActive,
    &Block::isBusy,
};
// A flag added to the table without widening `bools`, or the reverse, stops the build here.
static_assert(savedFlags.size() == std::tuple_size_v<decltype(BlockToSave::bools)>);

}  // namespace

BlockToSave::BlockToSave(const Block& block)
    : coord{block.coordinates.x, block.coordinates.y},
      typeOfBuilding(block.buildingType),
      waitingTypeOfBuilding(block.waitingBuildingType),
      ints{block.instWaitTimer, block.parentWaitWarehouse_X, block.parentWaitWarehouse_Y} {
  for (std::size_t i = 0; i < savedFlags.size(); ++i) bools[i] = block.*savedFlags[i];
}

// Whatever `Block` holds beyond the record keeps what default construction gives it.
Block BlockToSave::ToBlock() const {
  Block block;
  block.coordinates = {coord[0], coord[1]};
  block.buildingType = typeOfBuilding;
  block.waitingBuildingType = waitingTypeOfBuilding;
  block.instWaitTimer = ints[0];
  block.parentWaitWarehouse_X = ints[1];
  block.parentWaitWarehouse_Y = ints[2];
  // Slot 0 goes back to `isRoad` and slot 18 to `isBusy`.
  for (std::size_t i = 0; i < savedFlags.size(); ++i) block.*savedFlags[i] = bools[i];
  return block;
}

}  // namespace gridwright
