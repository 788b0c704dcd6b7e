/*
 * Builds the flat ground mesh of one cell, chosen by its terrain. Roads are left to AddRoad,
 * electric cells and plots get a framed pad, and the rest get grass. The helpers write into one
 * builder and change its material and transform as they go, so their order matters. Scattered
 * details draw from dice seeded by the cell and come out the same each time.
 */
#include "scenes/world/ground.h"

#include <array>

#include "platform/core/maths.h"
#include "platform/models/mesh_builder.h"
#include "platform/models/model_library.h"
#include "scenes/world/cell_dice.h"
#include "scenes/world/roads.h"
#include "state/world/world_map.h"

namespace gridwright {
namespace {

constexpr float half = blockSize / 2.0F;

// The material is taken by value, so the shading does not touch the library's own copy.
Material Shaded(Material material, float brightness) {
  material.colour *= brightness;
  return material;
}

// A pad with cut corners in a frame, so that every block that can be built on stands out by itself.
void AddPad(MeshBuilder& builder, const Material& pad, const Material& frame) {
  constexpr float edge = 4.72F;
  constexpr float cut = 4.15F;
  constexpr std::array<Vec2, 8> outline{{{-cut, -edge},
                                         {cut, -edge},
                                         {edge, -cut},
                                         {edge, cut},
                                         {cut, edge},
                                         {-cut, edge},
                                         {-edge, cut},
                                         {-edge, -cut}}};
  builder.material = pad;
  // No transform has been set yet, so AddPad needs a fresh builder. It leaves the last quarter
  // turn behind, and whatever is added next must set its own transform.
  builder.Patch(outline, 0);

  // One side of the frame, including the cut corner at one end. The corner at its other end
  // belongs to the next quarter turn.
  constexpr std::array<Vec2, 5> side{
      {{-half, half}, {half, half}, {edge, cut}, {cut, edge}, {-cut, edge}}};
  builder.material = frame;
  for (const Vec2 axis : {Vec2{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
    // Exact quarter turns leave no cracks between the four sides.
    builder.transform = {
        {axis.x, 0, axis.y, 0}, {0, 1, 0, 0}, {-axis.y, 0, axis.x, 0}, {0, 0, 0, 1}};
    builder.Patch(side, 0);
  }
}

void ScatterGrit(MeshBuilder& builder, const Material& gravel, GridCoordinate cell) {
  RandomSequence dice = CellDice(cell);
  for (int stone = 0; stone < 22; ++stone) {
    // Even the largest stone in the farthest corner stays within the pad's cut outline.
    builder.transform = Placement({dice.Real(-4.2F, 4.2F), 0, dice.Real(-4.2F, 4.2F)},
                                  {0, dice.Real(0, 90), 0}, Vec3(dice.Real(0.6F, 1.3F)));
    builder.material = Shaded(gravel, stone % 3 == 0 ? 1.07F : 0.9F);
    // The slight height keeps the stones from lying in the same plane as the pad and flickering.
    builder.Floor({-0.17F, -0.13F}, {0.17F, 0.13F}, 0.008F);
  }
}

// Two facets of slightly different green keep wide stretches of grass from looking painted on.
void AddGrass(MeshBuilder& builder, const Material& grass, GridCoordinate cell) {
  RandomSequence dice = CellDice(cell);
  const float flip = dice.Chance(0.5F) ? 1 : -1;
  for (const float side : {1.0F, -1.0F}) {
    // The flip decides which diagonal splits the cell. For the second facet both x and z change
    // sign, which turns the triangle half way round onto the other half.
    builder.transform = Placement(Vec3(0), Vec3(0), {side * flip, 1, side});
    builder.material = Shaded(grass, dice.Real(0.98F, 1.02F));
    builder.Triangle({-half, 0, -half}, {-half, 0, half}, {half, 0, half});
  }
}

}  // namespace

Mesh GroundOf(GridCoordinate cell) {
  const Terrain terrain = WorldMap::Get().At(cell);
  // Pads alternate like a chessboard, so that neighbours can be told apart. The frames and the
  // grass are not dimmed by it.
  const float chequer = (cell.x + cell.y) % 2 == 0 ? 1 : 0.975F;
  MeshBuilder builder;
  if (terrain == Terrain::Road) {
    AddRoad(builder, cell);
  } else if (terrain == Terrain::Electric) {
    AddPad(builder, Shaded(GetMaterial("gravel"), chequer), GetMaterial("gravel_edge"));
    ScatterGrit(builder, GetMaterial("gravel"), cell);
  } else if (IsPlot(terrain)) {
    AddPad(builder, Shaded(GetMaterial("plot"), chequer), GetMaterial("plot_edge"));
  } else {
    AddGrass(builder, GetMaterial(IsScenery(terrain) ? "common" : "wild"), cell);
  }
  return builder.Take();
}

}  // namespace gridwright
