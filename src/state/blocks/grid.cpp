#include "state/blocks/grid.h"

#include "state/blocks/block_pre_processor.h"
#include "state/blocks/individual_block.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {

Grid::Grid(GridArea extent) : extent(extent), cells(extent.CellCount()) {}

void Grid::AddBlock(IndividualBlock& block) {
  cells.at(extent.IndexOf(block.Coordinates())) = &block;
  blocks.push_back(&block);
}

IndividualBlock* Grid::BlockAt(GridCoordinate coordinate) const {
  return extent.Contains(coordinate) ? cells[extent.IndexOf(coordinate)] : nullptr;
}

bool Grid::IsCentral(GridCoordinate coordinate) {
  return GridArea{{-4, -4}, {4, 4}}.Contains(coordinate);
}

void Grid::Start() {
  Run(ActivateCentralBlocks());
  Run(PlantTrees());
}

Routine Grid::ActivateCentralBlocks() {
  for (const IndividualBlock* block : blocks) {
    if (!IsCentral(block->Coordinates())) continue;
    block->Object().SetActive(true);
    co_await Seconds(0.005);
  }
  LiveProcessDataChecker::Get().blocksActivated = true;
}

// Only the reload knows which trees are still standing. The grid waits for it on behalf of all
// blocks, so that thousands of them do not each poll the flag.
Routine Grid::PlantTrees() {
  co_await Until([] { return LiveProcessDataChecker::Get().isReloadProcessComplete; });
  std::size_t grassNumber = 0;
  for (const IndividualBlock* block : blocks) {
    if (!block->thisBlockData.isTrees) continue;
    block->Object().Get<BlockPreProcessor>().AddTrees(treeVariants.at(grassNumber));
    grassNumber = (grassNumber + 1) % treeVariants.size();
  }
}

}  // namespace gridwright
