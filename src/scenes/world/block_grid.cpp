/*
 * Creates the grid and fills it with block objects at the start of a level. AddGrid first hands
 * the grid its tree templates, then walks the cells of the world map and passes the authored data
 * of those that are not woodland to AddBlock. Each block becomes a child of the grid, and its
 * component is registered there.
 */
#include "scenes/world/block_grid.h"

#include <string>

#include "platform/drawing/model_view.h"
#include "platform/physics/physics.h"
#include "scenes/world/play_area_shade.h"
#include "state/blocks/block_pre_processor.h"
#include "state/blocks/grid.h"
#include "state/blocks/individual_block.h"
#include "state/world/world_map.h"

namespace gridwright {
namespace {

constexpr int treeVariantCount = 7;

// The collider's top is the visible ground, so a slanting ray hits the block that the finger
// covers.
constexpr Vec3 slotCentre{0, -0.25F, 0};
// Half the height of 0.5 above a centre at -0.25 puts the top at exactly 0. The full blockSize in
// width lets neighbouring colliders meet without a gap.
constexpr Vec3 slotSize{blockSize, 0.5F, blockSize};

Template Trees(int variant) {
  // The shade depends on the block's cell, so the trees must already hang under a block when this
  // runs.
  return {"Trees", [model = "tree_patch_" + std::to_string(variant)](SceneObject& trees) {
            DimBeyondPlayArea(BlockOf(trees)->Coordinates(), trees.Add<ModelView>(model).look);
          }};
}

void AddBlock(Grid& grid, const Block& authored) {
  const GridCoordinate cell = authored.coordinates;
  SceneObject& block = grid.Object().AddChild(BlockName(cell));
  block.SetTag("Block");
  block.SetLocalPosition({cell.x * blockSize, 0, cell.y * blockSize});
  block.SetActive(!Grid::IsCentral(cell));

  block.AddChild("Slot").Add<BoxCollider>(slotCentre, slotSize);
  block.AddChild("Label").SetActive(false);
  SceneObject& highlighter = block.AddChild("Highlighter");
  highlighter.SetActive(false);
  highlighter.Add<ModelView>("highlighter").look.shadow = Shadow::None;

  grid.AddBlock(block.Add<IndividualBlock>(grid, authored));
  block.Add<BlockPreProcessor>();
}

}  // namespace

void AddGrid(SceneObject& level) {
  Grid& grid = level.AddChild("Grid").Add<Grid>(WorldMap::extent);
  for (int variant = 0; variant < treeVariantCount; ++variant) {
    grid.treeVariants.push_back(Trees(variant));
  }

  const WorldMap& map = WorldMap::Get();
  for (std::size_t index = 0; index < WorldMap::extent.CellCount(); ++index) {
    const GridCoordinate cell = WorldMap::extent.CellAt(index);
    if (map.At(cell) != Terrain::Woodland) AddBlock(grid, map.AuthoredBlock(cell));
  }
}

}  // namespace gridwright
