#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "state/blocks/block.h"
#include "state/blocks/grid_area.h"
#include "state/ranks/ranks.h"

namespace gridwright {

// What the map puts on a cell.
enum class Terrain : std::uint8_t {
  Woodland,  // The only terrain without a block.
  Road,
  Electric,
  Plot,
  WoodedPlot,
  // Scenery: blocks on which nothing can be built.
  House,
  School,
  Hospital,
  Green,
  Pond,
};

constexpr bool IsPlot(Terrain terrain) {
  return terrain == Terrain::Plot || terrain == Terrain::WoodedPlot;
}
constexpr bool IsScenery(Terrain terrain) { return terrain >= Terrain::House; }

// The land, from content/map.txt.
class WorldMap {
 public:
  static constexpr GridArea extent{{-36, -29}, {42, 29}};

  // Read on first use, and never changed.
  static const WorldMap& Get();

  // Throws FatalError, naming the source and the cell, for a map that cannot be played.
  static WorldMap Parse(std::string_view text, std::string_view source);

  // Woodland beyond the extent.
  Terrain At(GridCoordinate cell) const {
    return extent.Contains(cell) ? cells[extent.IndexOf(cell)] : Terrain::Woodland;
  }

  // The record that the cell's block starts with.
  Block AuthoredBlock(GridCoordinate cell) const;

  // Where a player may build whose highest rank is `rank`.
  GridArea PlayArea(Ranks rank) const { return playAreas.at(static_cast<std::size_t>(rank)); }

 private:
  void CheckPlayable(std::string_view source) const;

  std::vector<Terrain> cells;
  std::array<GridArea, rankCount> playAreas{};
};

}  // namespace gridwright
