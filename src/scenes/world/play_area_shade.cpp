/*
 * Dims the ground and trees outside the play area of the highest rank reached. One overload writes
 * the shade into vertex colours, the other into the tint and desaturation of a look. PlayAreaShade
 * listens for a change of that rank, then rebuilds the meshes below it and sets the looks of the
 * trees again.
 */
#include "scenes/world/play_area_shade.h"

#include "platform/drawing/mesh_view.h"
#include "platform/drawing/model_view.h"
#include "state/blocks/block_pre_processor.h"
#include "state/blocks/individual_block.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/world/world_map.h"

namespace gridwright {
namespace {

constexpr Vec3 dimTint{0.77F, 0.78F, 0.82F};
constexpr float dimDesaturation = 0.12F;

bool IsDimmed(GridCoordinate cell) {
  return !WorldMap::Get().PlayArea(HandleRankPointsAndRanks::HighestRankReached()).Contains(cell);
}

}  // namespace

void DimBeyondPlayArea(GridCoordinate cell, Mesh& mesh) {
  if (!IsDimmed(cell)) return;
  // Works on the colours already there, so a second pass over the same vertices would darken them
  // again.
  for (MeshVertex& vertex : mesh.vertices) {
    const Vec3 grey(glm::dot(vertex.colour, Vec3(0.3F, 0.59F, 0.11F)));
    vertex.colour = glm::mix(vertex.colour, grey, dimDesaturation) * dimTint;
  }
}

void DimBeyondPlayArea(GridCoordinate cell, Look& look) {
  const bool isDimmed = IsDimmed(cell);
  // Lit cells are written too, or trees dimmed earlier would stay dim once the play area reaches
  // them.
  look.tint = Vec4(isDimmed ? dimTint : Vec3(1), 1);
  look.desaturation = isDimmed ? dimDesaturation : 0;
}

void PlayAreaShade::SetUp() {
  Find<HandleRankPointsAndRanks>().OnHighestRankChanged.Subscribe(*this, [this] { Refresh(); });
}

void PlayAreaShade::Refresh() const {
  for (MeshView* chunk : Object().AllBelow<MeshView>()) chunk->Rebuild();
  for (const TemporaryTrees* trees : FindAll<TemporaryTrees>()) {
    DimBeyondPlayArea(BlockOf(trees->Object())->Coordinates(),
                      trees->Object().Get<ModelView>().look);
  }
}

}  // namespace gridwright
