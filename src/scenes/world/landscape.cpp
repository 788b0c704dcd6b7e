#include "scenes/world/landscape.h"

#include "platform/drawing/mesh_view.h"
#include "platform/models/mesh_builder.h"
#include "platform/models/model_library.h"
#include "scenes/world/cell_dice.h"
#include "scenes/world/dressing.h"
#include "scenes/world/ground.h"
#include "scenes/world/play_area_shade.h"
#include "state/world/world_map.h"

namespace gridwright {
namespace {

// Woods stand further out than the main camera can see from the top rank's limits.
constexpr GridArea wooded = WorldMap::extent.Grown(9);
// The minimap sees further still, but only flat ground.
constexpr float farthestGround = 2000;

// Cells along a chunk's side. Dressing has many triangles, so little of it should lie off screen.
constexpr int groundChunkSize = 6;
constexpr int dressingChunkSize = 3;
constexpr float tallestDressing = 8;

using CellMesh = Mesh (*)(GridCoordinate);

Vec3 CentreOf(GridCoordinate cell) { return {cell.x * blockSize, 0, cell.y * blockSize}; }

MeshBounds BoundsOf(GridArea area, float overhang, float height) {
  const float reach = blockSize / 2.0F + overhang;
  return {CentreOf(area.min) - Vec3(reach, 0, reach),
          CentreOf(area.max) + Vec3(reach, height, reach)};
}

Mesh JoinCells(GridArea area, CellMesh meshOf) {
  MeshBuilder builder;
  for (std::size_t index = 0; index < area.CellCount(); ++index) {
    const GridCoordinate cell = area.CellAt(index);
    Mesh mesh = meshOf(cell);
    DimBeyondPlayArea(cell, mesh);
    builder.transform = Placement(CentreOf(cell));
    builder.Append(mesh);
  }
  return builder.Take();
}

template <class Visit>
void ForEachChunk(int size, Visit visit) {
  for (int y = wooded.min.y; y <= wooded.max.y; y += size) {
    for (int x = wooded.min.x; x <= wooded.max.x; x += size) {
      visit(GridArea{{x, y},
                     {std::min(x + size - 1, wooded.max.x), std::min(y + size - 1, wooded.max.y)}});
    }
  }
}

// Four slabs of bare wild land around the woods.
Mesh FarLand() {
  const MeshBounds hole = BoundsOf(wooded, 0, 0);
  MeshBuilder builder;
  builder.material = GetMaterial("wild");
  builder.Floor(Vec2(-farthestGround), {farthestGround, hole.min.z}, 0);
  builder.Floor({-farthestGround, hole.max.z}, Vec2(farthestGround), 0);
  builder.Floor({-farthestGround, hole.min.z}, {hole.min.x, hole.max.z}, 0);
  builder.Floor({hole.max.x, hole.min.z}, {farthestGround, hole.max.z}, 0);
  Mesh mesh = builder.Take();
  DimBeyondPlayArea(wooded.min, mesh);
  return mesh;
}

MeshView& AddFlatView(SceneObject& ground) {
  auto& view = ground.Add<MeshView>();
  view.look.shadow = Shadow::None;
  return view;
}

}  // namespace

void AddLandscape(SceneObject& level) {
  SceneObject& landscape = level.AddChild("Landscape");
  landscape.Add<PlayAreaShade>();

  SceneObject& ground = landscape.AddChild("Ground");
  ground.SetLayer(Layer::Block);
  ForEachChunk(groundChunkSize, [&](GridArea area) {
    AddFlatView(ground).Set(BoundsOf(area, 0, 1), [area] { return JoinCells(area, GroundOf); });
  });
  const Vec3 farCorner{farthestGround, 0, farthestGround};
  AddFlatView(ground).Set({-farCorner, farCorner}, FarLand);

  // Drawn by the minimap camera alone, which the expanded map keeps from the dressing.
  SceneObject& plan = landscape.AddChild("Town Plan");
  plan.SetLayer(Layer::MiniMap);
  ForEachChunk(groundChunkSize, [&](GridArea area) {
    AddFlatView(plan).Set(BoundsOf(area, 0, 1), [area] { return JoinCells(area, TownPlanOf); });
  });

  SceneObject& dressing = landscape.AddChild("Dressing");
  ForEachChunk(dressingChunkSize, [&](GridArea area) {
    auto& view = dressing.Add<MeshView>();
    view.Set(BoundsOf(area, 2, tallestDressing), [area] { return JoinCells(area, DressingOf); });
    // Each stretch of flowers sways at its own pace.
    RandomSequence dice = CellDice(area.min);
    view.look.sway.seed = dice.Real(0, 100);
    view.look.sway.speed = dice.Real(0.8F, 1.2F);
    view.look.sway.strength = dice.Real(0.8F, 1.2F);
  });
}

}  // namespace gridwright
