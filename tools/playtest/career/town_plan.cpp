/*
 * Turns hand-placed chains into one ordered list of purchases. TownPlan describes each chain as a
 * Line, and Planner walks its strip, wishing for the power station, the cells up to a plot, then
 * the consumer and its station. The Line keeps the counters, so a later call resumes where the
 * last one stopped, and the order of calls in TownPlan is the order of buying. Wish::IsFulfilled
 * reads the town as it stands and keeps no state.
 */
#include "playtest/career/town_plan.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "playtest/player.h"
#include "state/blocks/individual_block.h"
#include "state/world/world_map.h"

namespace gridwright {
namespace {

using enum BuildingType;

constexpr BuildingType industry = ConsumerIndustryL1;
constexpr BuildingType hotel = ConsumerHotelL1;
constexpr BuildingType park = ConsumerAmusementParkL1;
constexpr BuildingType mine = ConsumerMineL1;

struct Consumer {
  BuildingType type;
  GridCoordinate cell;
};

// A chain, and how much of it has been planned so far.
struct Line {
  GridCoordinate station;
  // Where its strip begins, turns and ends.
  std::vector<GridCoordinate> corners;
  // In the order in which the strip passes them.
  std::vector<Consumer> consumers;

  // Cells of the strip already wished for, counted from its start. Zero also means that the power
  // station has not been planned.
  std::size_t wired = 0;
  std::size_t connected = 0;
  int level = 1;
  // Add raises this and nothing lowers it, so a wish never has a lower rank than an earlier one of
  // its line.
  Ranks rank = Ranks::Trainee;
};

// Steps one cell at a time towards each corner, so corners in a row must share an x or a y, or the
// strip would run diagonally. The corners {-1, -1} and {7, -1} give nine cells.
std::vector<GridCoordinate> StripOf(const Line& line) {
  std::vector<GridCoordinate> strip{line.corners.front()};
  for (const GridCoordinate corner : line.corners) {
    while (strip.back() != corner) {
      const GridCoordinate last = strip.back();
      strip.push_back(last + GridCoordinate{std::clamp(corner.x - last.x, -1, 1),
                                            std::clamp(corner.y - last.y, -1, 1)});
    }
  }
  return strip;
}

bool IsInFrontOf(GridCoordinate strip, GridCoordinate plot) {
  return strip.x == plot.x && std::abs(strip.y - plot.y) == 1;
}

class Planner {
 public:
  void Warehouse(GridCoordinate cell) {
    Ranks rank = Ranks::Trainee;
    Add(WareHouseL1, cell, rank);
  }

  // The next consumers, with as much of the line as each needs.
  void Connect(Line& line, int count) {
    for (; count > 0; --count) {
      // Throws if count asks for more consumers than the line has.
      const auto [type, cell] = line.consumers.at(line.connected++);
      WireUpTo(line, cell);
      Add(type, cell, line.rank);
      Add(ConsumerL1, cell, line.rank);
    }
  }

  // The build menu has no poles to match an upgraded line, so all of it is laid first.
  void Upgrade(Line& line) {
    WireUpTo(line, line.consumers.back().cell);
    Add(TypeOf(BuildingFamily::PowerStation, ++line.level), line.station, line.rank);
  }

  std::vector<Wish> wishes;

 private:
  // Adds nothing if the strip already reaches the plot. For home's first plot {1, 0} the end is
  // index 2, so three cells are added: a substation at x -1, a pole at 0 and a substation at 1.
  void WireUpTo(Line& line, GridCoordinate plot) {
    if (line.wired == 0) Add(PowerStationL1, line.station, line.rank);
    const std::vector<GridCoordinate> strip = StripOf(line);
    const auto end =
        std::ranges::find_if(strip, [&](GridCoordinate cell) { return IsInFrontOf(cell, plot); });
    for (; std::cmp_less_equal(line.wired, end - strip.begin()); ++line.wired) {
      const GridCoordinate cell = strip.at(line.wired);
      // Looks at all consumers of the line, connected or not, so a cell laid early already has the
      // substation that a later consumer needs.
      const bool feeds = std::ranges::any_of(
          line.consumers, [&](const Consumer& other) { return IsInFrontOf(cell, other.cell); });
      Add(feeds || line.wired == 0 ? SubStationL1 : PowerLineL1, cell, line.rank);
    }
  }

  // Raises the caller's rank until its land holds the cell. The cell must lie within some rank's
  // area, as nothing else ends the loop.
  void Add(BuildingType type, GridCoordinate cell, Ranks& rank) {
    while (!WorldMap::Get().PlayArea(rank).Contains(cell)) {
      rank = static_cast<Ranks>(static_cast<int>(rank) + 1);
    }
    wishes.push_back({type, cell, rank});
  }
};

}  // namespace

// Any building on a consumer's plot will do. Elsewhere a higher level counts too, so the wish for
// a level 1 power station stays fulfilled after its upgrade.
bool Wish::IsFulfilled() const {
  if (IsConsumerBuilding(type)) return Player::BuildingAt(cell) != Null;
  return Player::BlockAt(cell).NetworkBuilding() != nullptr &&
         LevelOf(Player::BuildingAt(cell)) >= LevelOf(type);
}

std::vector<Wish> TownPlan() {
  Line home{{-1, 0},
            {{-1, -1}, {7, -1}},
            {{industry, {1, 0}}, {park, {3, 0}}, {mine, {5, 0}}, {hotel, {7, 0}}}};
  Line west{
      {-7, 0}, {{-7, -1}, {-13, -1}}, {{hotel, {-9, 0}}, {park, {-11, 0}}, {industry, {-13, 0}}}};
  Line north{{2, 2}, {{2, 3}, {8, 3}}, {{hotel, {4, 2}}, {hotel, {6, 2}}, {park, {8, 2}}}};
  Line hill{{-1, 6},
            {{-1, 5}, {7, 5}},
            {{hotel, {1, 6}}, {park, {3, 6}}, {hotel, {5, 6}}, {hotel, {7, 6}}}};
  Line east{{12, 0}, {{12, -1}, {18, -1}}, {{hotel, {14, 0}}, {mine, {16, 0}}, {park, {18, 0}}}};
  Line ring{{7, -4},
            {{7, -3}, {-2, -3}, {-2, -7}, {6, -7}},
            {{hotel, {5, -4}},
             {hotel, {3, -4}},
             {park, {1, -4}},
             {hotel, {0, -6}},
             {hotel, {2, -6}},
             {hotel, {4, -6}},
             {park, {6, -6}}}};

  // By the end each line has all its consumers and two upgrades, which makes level 3.
  Planner plan;
  plan.Connect(home, 3);
  plan.Connect(north, 3);
  plan.Connect(west, 1);
  // This also lays the strip's last cells, at x 6 and 7, so the next Connect adds just the hotel
  // and its station.
  plan.Upgrade(home);
  plan.Connect(home, 1);
  plan.Connect(hill, 3);
  plan.Upgrade(north);
  plan.Upgrade(hill);
  plan.Connect(hill, 1);
  plan.Warehouse({-9, 2});
  plan.Connect(west, 1);
  plan.Upgrade(west);
  plan.Connect(west, 1);
  // The second upgrades wait for material, so they come one by one as it is made.
  plan.Upgrade(north);
  plan.Upgrade(hill);
  plan.Warehouse({8, -6});
  plan.Connect(ring, 3);
  plan.Upgrade(ring);
  plan.Connect(ring, 4);
  plan.Upgrade(ring);
  plan.Connect(east, 3);
  plan.Upgrade(east);
  plan.Upgrade(home);
  plan.Upgrade(west);
  plan.Upgrade(east);
  return plan.wishes;
}

}  // namespace gridwright
