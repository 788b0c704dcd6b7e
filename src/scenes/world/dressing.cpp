/*
 * Builds the fixed scenery of one cell as a single mesh, or the roof that stands for it on the
 * map. A Dresser is made for one cell, looks up its terrain and appends models to a shared
 * builder, whose mesh is taken at the end. Random choices come from dice seeded by the cell, so
 * the same cell gets the same scenery each time. Adding or removing a draw changes the results of
 * the draws after it in that cell.
 */
#include "scenes/world/dressing.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/maths.h"
#include "platform/models/mesh_builder.h"
#include "platform/models/model_library.h"
#include "scenes/world/cell_dice.h"
#include "scenes/world/roads.h"
#include "state/world/world_map.h"

namespace gridwright {
namespace {

using FlowerSlots = std::array<Vec2, 5>;

constexpr FlowerSlots meadowSlots{
    {{-3.4F, -3}, {-0.6F, -3.8F}, {3.2F, -3.2F}, {-3.8F, 0.6F}, {3.8F, 0}}};
constexpr FlowerSlots pondSlots{
    {{-3.9F, -3.6F}, {-1.6F, -4.3F}, {4, -3.9F}, {-3.8F, 3.7F}, {0, 4.3F}}};

// A little smaller than the player's buildings, which they should neither hide nor rival.
constexpr float houseScale = 0.86F;

class Dresser {
 public:
  explicit Dresser(GridCoordinate cell) : cell(cell), dice(CellDice(cell)) {}

  Mesh Dress() {
    switch (WorldMap::Get().At(cell)) {
      case Terrain::Woodland:
        Put(AnyOf("wood_" + WoodColour(), 4), {dice.Real(-0.6F, 0.6F), 0, dice.Real(-0.6F, 0.6F)},
            AnyQuarterTurn(), dice.Real(0.9F, 1.15F));
        break;
      case Terrain::Road:
        FurnishStreet();
        break;
      case Terrain::Electric:
        Put(AnyOf("gravel", 3));
        break;
      case Terrain::Plot:
      case Terrain::WoodedPlot:
        Put(AnyOf("grass", 3));
        break;
      case Terrain::House:
      case Terrain::School:
      case Terrain::Hospital:
        PutTownBuilding("");
        break;
      case Terrain::Green:
        LayOutGreen();
        break;
      case Terrain::Pond:
        Put("pond");
        PlantFlowers(pondSlots);
        break;
    }
    return builder.Take();
  }

  Mesh Plan() {
    PutTownBuilding("map_");
    return builder.Take();
  }

 private:
  // The transform is set afresh for each model, so no placement carries over from the last one.
  void Put(std::string_view model, Vec3 position = {}, float turn = 0, float scale = 1) {
    builder.transform = Placement(position, {0, turn, 0}, Vec3(scale));
    for (const ModelPart& part : GetModel(model).parts) builder.Append(part.mesh);
  }

  // A house, school or hospital, or with the prefix "map_" its roof as the map shows it.
  void PutTownBuilding(const std::string& prefix) {
    switch (WorldMap::Get().At(cell)) {
      case Terrain::House:
        Put(prefix + HouseModel(), {}, TurnToStreet(), houseScale);
        break;
      case Terrain::School:
        Put(prefix + "school");
        break;
      case Terrain::Hospital:
        Put(prefix + "hospital");
        break;
      default:
        break;
    }
  }

  // Whole stops short of its upper bound, so "grass" with a count of 3 gives grass_0, grass_1 or
  // grass_2.
  std::string AnyOf(const std::string& stem, int count) {
    return stem + '_' + std::to_string(dice.Whole(0, count));
  }
  float AnyQuarterTurn() { return 90.0F * static_cast<float>(dice.Whole(0, 4)); }

  bool NeighbourIs(GridCoordinate step, Terrain terrain) const {
    return WorldMap::Get().At(cell + step) == terrain;
  }

  // Woods grow in groves of one colour, with ragged edges and green in between.
  std::string WoodColour() {
    constexpr std::array colours{"green", "orange", "green", "violet", "orange", "blue"};
    constexpr int groveSize = 3;
    // Adding 99 or 100 keeps the sums positive near the origin, where division rounding towards
    // zero would make one grove too wide. The choice between the two frays the edges: x = 4 gives
    // 103 or 104, both in grove 34, while x = 5 gives 104 or 105 and so falls in grove 34 or 35.
    const GridCoordinate ragged = cell + GridCoordinate{dice.Whole(99, 101), dice.Whole(99, 101)};
    // Seeded by the grove instead of the cell, so that all cells of a grove draw the same colour.
    RandomSequence grove = CellDice({ragged.x / groveSize, ragged.y / groveSize});
    if (dice.Chance(0.3F)) return "green";
    return colours.at(static_cast<std::size_t>(grove.Whole(0, colours.size())));
  }

  // Stepping through the models keeps next-door neighbours from being twins.
  std::string HouseModel() const {
    // A step along x adds 3 and a step along y adds 5, neither a multiple of 8, so the number
    // changes: cell (2, 1) gives 11 and house 3, cell (3, 1) gives 14 and house 6. The unsigned
    // cast keeps the remainder from 0 to 7 for negative cells too. No dice are used, so Dress and
    // Plan agree on the house.
    const auto number = static_cast<unsigned>(cell.x * 3 + cell.y * 5);
    return "house_" + std::to_string(number % 8);
  }

  // The first road found in this order wins, so a house on a corner faces only one of its streets.
  // Without a road beside it the house is not turned.
  float TurnToStreet() const {
    for (const auto& [step, turn] : {std::pair{GridCoordinate{0, -1}, 0.0F},
                                     {{-1, 0}, 90.0F},
                                     {{0, 1}, 180.0F},
                                     {{1, 0}, -90.0F}}) {
      if (NeighbourIs(step, Terrain::Road)) return turn;
    }
    return 0;
  }

  // Three of the five slots get a flower each.
  void PlantFlowers(FlowerSlots slots) {
    for (std::size_t planted = 0; planted < 3; ++planted) {
      // Drawing from the slots not yet used, and swapping the drawn one to the front, keeps two
      // flowers from sharing a slot. With one planted, the draw is from 1 to 4. The slots are
      // passed by value, so the shuffle leaves the constants alone.
      const auto drawn =
          static_cast<std::size_t>(dice.Whole(static_cast<int>(planted), slots.size()));
      std::swap(slots.at(planted), slots.at(drawn));
      const Vec2 slot = slots.at(planted);
      Put(AnyOf("flower", 4), {slot.x, 0, slot.y}, AnyQuarterTurn(), 0.85F);
    }
  }

  void LayOutGreen() {
    // In each row every fourth cell matches, and the next row is shifted by two: (0, 0), (4, 0)
    // and (2, 1) do. These cells get no flowers.
    if ((cell.x + 2 * cell.y) % 4 == 0) {
      Put("town_green", {}, AnyQuarterTurn());
      return;
    }
    Put(AnyOf("meadow", 4));
    PlantFlowers(meadowSlots);
  }

  // Only straight stretches are furnished, and only near a cell's end: vans cross at its middle.
  void FurnishStreet() {
    const auto isRoad = [this](int x, int y) { return NeighbourIs({x, y}, Terrain::Road); };
    // Both ends must be road and both sides must not, which rules out bends, junctions and dead
    // ends.
    const bool runsAlongX = isRoad(-1, 0) && isRoad(1, 0) && !isRoad(0, -1) && !isRoad(0, 1);
    const bool runsAlongZ = isRoad(0, -1) && isRoad(0, 1) && !isRoad(-1, 0) && !isRoad(1, 0);
    if (!runsAlongX && !runsAlongZ) return;

    const auto onPavement = [runsAlongX](float along, float across) {
      return runsAlongX ? Vec3(along, pavementHeight, across) : Vec3(across, pavementHeight, along);
    };
    // Crossing streets are out of step, or two lamps would crowd one corner.
    const int pace = cell.x + cell.y + (runsAlongX ? 0 : 1);
    // Lamps stand on every second cell and change sides: along x at y = 0, cell 0 has its lamp at
    // 4.4 and cell 2 at -4.4. Only the cells between them can get a hydrant.
    if (pace % 2 == 0) {
      Put("street_lamp", onPavement(4.6F, pace % 4 == 0 ? 4.4F : -4.4F));
    } else if (dice.Chance(0.25F)) {
      Put("hydrant", onPavement(3.5F, 4.4F));
    }
  }

  GridCoordinate cell;
  RandomSequence dice;
  MeshBuilder builder;
};

}  // namespace

Mesh DressingOf(GridCoordinate cell) { return Dresser(cell).Dress(); }

Mesh TownPlanOf(GridCoordinate cell) { return Dresser(cell).Plan(); }

}  // namespace gridwright
