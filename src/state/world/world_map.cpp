/*
 * Reads a text map into a grid of terrain and a list of play areas, and refuses a map that breaks
 * the rules of play. Parsing goes line by line and fixes the order of rows and of areas, which
 * lets a running count for each stand for what is still expected. Only when all cells are known
 * does the check look at neighbours, roads and the nesting of areas. Blocks are then derived from
 * the terrain on request.
 */
#include "state/world/world_map.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "platform/core/content.h"

namespace gridwright {
namespace {

// In the order of Terrain.
constexpr std::string_view legend = "^#=.ThSH,~";

bool Encloses(GridArea outer, GridArea inner) {
  // Two opposite corners are enough for an upright rectangle.
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// Marks, by cell index, the roads that can be driven to from the first one.
std::vector<bool> JoinedRoads(const WorldMap& map, const std::vector<Terrain>& cells) {
  std::vector<bool> isJoined(cells.size());
  const auto first = std::ranges::find(cells, Terrain::Road) - cells.begin();
  std::vector<GridCoordinate> open{WorldMap::extent.CellAt(static_cast<std::size_t>(first))};
  while (!open.empty()) {
    const GridCoordinate cell = open.back();
    open.pop_back();
    // Neighbours can push the same cell several times. Without the mark, two adjacent roads would
    // push each other for ever.
    if (map.At(cell) != Terrain::Road || isJoined[WorldMap::extent.IndexOf(cell)]) continue;
    isJoined[WorldMap::extent.IndexOf(cell)] = true;
    for (const GridCoordinate step : edgeSteps) open.push_back(cell + step);
  }
  return isJoined;
}

}  // namespace

const WorldMap& WorldMap::Get() {
  static const WorldMap map = Parse(ReadContentFile("map.txt"), "map.txt");
  return map;
}

WorldMap WorldMap::Parse(std::string_view text, std::string_view source) {
  WorldMap map;
  map.cells.resize(extent.CellCount());
  std::size_t areasRead = 0;
  // The first row is the highest; each row read lowers y by one, so after the last it lies below
  // the extent.
  int y = extent.max.y;

  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first.starts_with(';')) continue;

    if (first == "area") {
      std::size_t rank = 0;
      GridArea area;
      words >> rank >> area.min.x >> area.min.y >> area.max.x >> area.max.y;
      // Areas count up from 0 without gaps, but may stand between rows.
      if (!words || rank != areasRead || rank >= map.playAreas.size()) {
        RejectContent(source, fmt::format("cannot read \"{}\" as area {}", line, areasRead));
      }
      map.playAreas.at(areasRead++) = area;
      continue;
    }

    std::string row;
    words >> row;
    // A row past the last is refused by the first test. The label must match exactly: "03" is not
    // 3.
    if (y < extent.min.y || first != std::to_string(y) || std::ssize(row) != extent.Columns()) {
      RejectContent(source, fmt::format("expected row {} with {} cells", y, extent.Columns()));
    }
    GridCoordinate cell{extent.min.x, y--};
    for (const char letter : row) {
      // The position in the legend is the Terrain value, so "#" as the second letter becomes 1.
      // The two orders must change together.
      const std::size_t terrain = legend.find(letter);
      if (terrain == std::string_view::npos) {
        RejectContent(source, fmt::format("unknown letter '{}' at {}", letter, BlockName(cell)));
      }
      map.cells[extent.IndexOf(cell)] = static_cast<Terrain>(terrain);
      ++cell.x;
    }
  }

  if (y >= extent.min.y) RejectContent(source, fmt::format("row {} is missing", y));
  if (areasRead < rankCount) RejectContent(source, fmt::format("area {} is missing", areasRead));
  map.CheckPlayable(source);
  return map;
}

void WorldMap::CheckPlayable(std::string_view source) const {
  for (std::size_t rank = 0; rank < playAreas.size(); ++rank) {
    // The last area has no next one and is held against the whole map.
    const GridArea next = rank + 1 < playAreas.size() ? playAreas[rank + 1] : extent;
    if (!Encloses(next, playAreas[rank])) {
      RejectContent(source, fmt::format("area {} reaches beyond the next one or the map", rank));
    }
  }

  const std::vector<bool> isJoinedRoad = JoinedRoads(*this, cells);
  for (std::size_t index = 0; index < cells.size(); ++index) {
    const GridCoordinate cell = extent.CellAt(index);
    const auto require = [&](bool holds, std::string_view problem) {
      if (!holds) RejectContent(source, fmt::format("{} {}", BlockName(cell), problem));
    };
    const auto isRoadAt = [&](GridCoordinate step) { return At(cell + step) == Terrain::Road; };

    if (IsPlot(cells[index])) {
      // A building on a plot turns only by half turns, so it cannot face a strip at its side.
      require(At({cell.x, cell.y - 1}) == Terrain::Electric ||
                  At({cell.x, cell.y + 1}) == Terrain::Electric,
              "is a plot without an electric block above or below it");
    } else if (cells[index] == Terrain::Electric) {
      require(std::ranges::any_of(edgeSteps, isRoadAt), "is an electric block without a road");
    } else if (cells[index] == Terrain::Road) {
      // Refuses, for example, two separate rings of road, since only the one with the first road
      // cell by index is marked.
      require(isJoinedRoad[index], "is a road cut off from the others");
    }
  }
}

Block WorldMap::AuthoredBlock(GridCoordinate cell) const {
  // Sets only what the terrain and the coordinate decide; other fields keep the state Block starts
  // with.
  const Terrain terrain = At(cell);
  Block block;
  block.coordinates = cell;
  block.isRoad = terrain == Terrain::Road;
  block.isElecBlock = terrain == Terrain::Electric;
  block.isBuildingBlock = IsPlot(terrain);
  block.isTrees = terrain == Terrain::WoodedPlot;
  return block;
}

}  // namespace gridwright
