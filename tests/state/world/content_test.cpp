/*
 * Checks the shipped tuning and map files, both that their parsers refuse damaged copies and that
 * the real content leaves the game playable. The refusal tests read the real text, make one edit
 * through Damage and expect a FatalError that names the trouble. The others use the loaded
 * GameDataMisc and WorldMap to compare capacities with needs, to look up the cells that the first
 * lessons use, and to count the room for chains. Editing the content can therefore break these
 * tests without any change of code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/core/content.h"
#include "platform/core/errors.h"
#include "state/tuning/game_data_misc.h"
#include "state/world/world_map.h"

namespace gridwright {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// One edit of a content file and a part of the message that it must lead to.
struct Damage {
  std::string from;
  std::string to;
  std::string complaint;

  std::string DoneTo(std::string text) const {
    // Only the first occurrence is replaced. If the text no longer holds `from`, find returns npos
    // and replace throws std::out_of_range, so an entry that has fallen behind the content fails
    // its test.
    return text.replace(text.find(from), from.size(), to);
  }
};

TEST(Tuning, AMissingUnknownOrImpossibleValueIsNamed) {
  const std::string text = ReadContentFile("tuning.json");
  // Some edits work by what is left standing: a minus sign makes the old number negative, and
  // 9999999999 is put before the old digits, so the value is too large whatever they were. The
  // bounds are tight: with 80000 for rank 3, the message must ask for 80001 or more.
  for (const Damage& damage :
       {Damage{"powerLineL2CostKeys", "powerLineL2Keys", "powerLineL2CostKeys is missing"},
        {"{", R"({"speed": 1,)", "speed is not a tuning value"},
        {R"("defaultSpecialKeys": )", R"("defaultSpecialKeys": -)", "defaultSpecialKeys must be"},
        {R"("defaultGameMoney": )", R"("defaultGameMoney": 9999999999)",
         "defaultGameMoney must be"},
        {R"("warehouseL2InitialCapacity": 1050)", R"("warehouseL2InitialCapacity": 0)",
         "warehouseL2InitialCapacity must be a whole number from 1"},
        {R"("warehouseL1MaximumCapacity": 450)", R"("warehouseL1MaximumCapacity": 150)",
         "warehouseL1MaximumCapacity must be at least warehouseL1InitialCapacity (200)"},
        {R"("powerStationL3InitialCapacity": 2000)", R"("powerStationL3InitialCapacity": 0)",
         "powerStationL3InitialCapacity must be a whole number from 1"},
        {R"("powerStationL1InitialGenerationCapacity": 100)",
         R"("powerStationL1InitialGenerationCapacity": 0)",
         "powerStationL1InitialGenerationCapacity must be a whole number from 1"},
        {R"("warehouseUpgradationDifference": 100)", R"("warehouseUpgradationDifference": 0)",
         "warehouseUpgradationDifference must be a whole number from 1"},
        {R"("rank3RankPointsReq": 300000)", R"("rank3RankPointsReq": 80000)",
         "rank3RankPointsReq must be a whole number from 80001 to"},
        {R"("rank6RankPointsReq": 2000000)", R"("rank6RankPointsReq": 20)",
         "rank6RankPointsReq must be a whole number from 1300001 to"},
        {"}", "", "tuning.json"}}) {
    EXPECT_THAT([&] { GameDataMisc::Parse(damage.DoneTo(text), "tuning.json"); },
                ThrowsMessage<FatalError>(HasSubstr(damage.complaint)));
  }
}

TEST(Tuning, AWarehouseNeverLosesCapacityByAnUpgrade) {
  const GameDataMisc& tuning = GameDataMisc::Get();
  for (const BuildingType type : {BuildingType::WareHouseL1, BuildingType::WareHouseL2}) {
    // A full warehouse must fit into its successor as that one starts out, hence the initial
    // capacity on one side and the maximum on the other.
    EXPECT_GE(tuning.Of(UpgradedType(type)).initialCapacity, tuning.Of(type).maximumCapacity);
  }
}

// Counts the electric cells joined to `cell` through edgeSteps and takes them out of the set.
// Erasing before going on counts each cell once and ends the recursion. The result is the size of
// the whole group, branches included. `cell` is a copy because the caller passes the set's own
// first element, which is erased here.
int TakeStrip(std::set<GridCoordinate>& electric, GridCoordinate cell) {
  if (electric.erase(cell) == 0) return 0;
  int length = 1;
  for (const GridCoordinate step : edgeSteps) length += TakeStrip(electric, cell + step);
  return length;
}

int LongestStrip() {
  std::set<GridCoordinate> electric;
  for (std::size_t index = 0; index < WorldMap::extent.CellCount(); ++index) {
    const GridCoordinate cell = WorldMap::extent.CellAt(index);
    if (WorldMap::Get().At(cell) == Terrain::Electric) electric.insert(cell);
  }
  // Each round removes at least the cell it starts from, so the loop ends. Without electric cells
  // the result is 0.
  int longest = 0;
  while (!electric.empty()) longest = std::max(longest, TakeStrip(electric, *electric.begin()));
  return longest;
}

// A chain's upgrade comes out of one warehouse. Substations can stand on every other block.
TEST(Tuning, AWarehouseALevelAboveTheLongestChainHoldsWhatItsUpgradeNeeds) {
  using enum BuildingFamily;
  const GameDataMisc& tuning = GameDataMisc::Get();
  // Rounded up, since a strip of 7 cells has room for substations on the 1st, 3rd, 5th and 7th: (7
  // + 1) / 2 = 4. A strip of 6 gives 3.
  const int pairs = (LongestStrip() + 1) / 2;
  for (const int level : {1, 2}) {
    const auto need = [&](BuildingFamily family) {
      // A family with fewer levels is counted at its highest one.
      return tuning.Of(TypeOf(family, std::min(level, HighestLevel(family)))).buildingStockReq;
    };
    EXPECT_GE(
        tuning.Of(TypeOf(WareHouse, level + 1)).maximumCapacity,
        need(PowerStation) + pairs * (need(SubStation) + need(PowerLine) + need(ConsumerStation)));
  }
}

TEST(Map, WhatCannotBePlayedIsRefusedWithItsCell) {
  const std::string text = ReadContentFile("map.txt");
  // The leading blank in " 29 ^^" keeps it from matching row -29. Rows begin at x = -36, so the
  // second letter of a row is reported at -35. Shrinking area 1 brings a complaint about area 0,
  // because the smaller area must lie within the next.
  for (const Damage& damage : {Damage{"-29 ^", "-29 .", "-36,-29 is a plot without"},
                               {"-29 ^", "-29 =", "-36,-29 is an electric block without"},
                               {" 29 ^^", " 29 ^?", "unknown letter '?' at -35,29"},
                               {"-29 ^", "-29 #", "is a road cut off"},
                               {"-29 ^", "-29 ", "expected row -29"},
                               {"-29 ^", "; ", "row -29 is missing"},
                               {"area 6", ";", "area 6 is missing"},
                               {"area 1", "area 1 0 0 1 1 ;", "area 0 reaches beyond"}}) {
    EXPECT_THAT([&] { WorldMap::Parse(damage.DoneTo(text), "map.txt"); },
                ThrowsMessage<FatalError>(HasSubstr(damage.complaint)));
  }
}

TEST(Map, HoldsTheFirstLayoutAndTheLessonsInsideTheFirstPlayArea) {
  const WorldMap& map = WorldMap::Get();
  // Checks the terrain and also that a trainee can already reach the cell.
  const auto expect = [&](GridCoordinate cell, Terrain terrain) {
    EXPECT_EQ(map.At(cell), terrain) << BlockName(cell);
    EXPECT_TRUE(map.PlayArea(Ranks::Trainee).Contains(cell)) << BlockName(cell);
  };
  for (const GridCoordinate cell : {GridCoordinate{0, 2}, {-1, 0}, {1, 0}, {-4, 0}, {-7, 0}}) {
    expect(cell, Terrain::WoodedPlot);
  }
  for (const int x : {-7, -6, -5, -4, -1, 0, 1}) expect({x, -1}, Terrain::Electric);

  // Overloading the first station takes a branch to a second consumer.
  for (const int x : {2, 3}) expect({x, -1}, Terrain::Electric);
  expect({3, 0}, Terrain::Plot);
  // Vans need not drive through the first warehouse's neighbours.
  expect({-1, 2}, Terrain::Road);
}

// A chain takes five plots along a strip: station, two gaps for poles, consumer, and a spare one.
TEST(Map, HasRoomForSixtyChainsAndEachRankOpensMore) {
  const WorldMap& map = WorldMap::Get();
  // Starting from 0 means that the first rank too must have room for at least one chain.
  int before = 0;
  for (int rank = 0; rank < rankCount; ++rank) {
    const GridArea area = map.PlayArea(static_cast<Ranks>(rank));
    int chains = 0;
    int plotsInARow = 0;
    for (std::size_t index = 0; index < area.CellCount(); ++index) {
      const GridCoordinate cell = area.CellAt(index);
      // The cells come row by row, so a run of plots must not carry on from the end of one row
      // into the next.
      if (cell.x == area.min.x) plotsInARow = 0;
      plotsInARow = IsPlot(map.At(cell)) ? plotsInARow + 1 : 0;
      // A chain counts at its fourth plot, as the spare one is needed only before another chain: 4
      // plots in a row give 1, 8 still give 1, and 9 give 2.
      if (plotsInARow % 5 == 4) ++chains;
    }
    EXPECT_GT(chains, before) << "rank " << rank;
    before = chains;
  }
  // `before` now holds the count of the last rank.
  EXPECT_GE(before, 60);
}

}  // namespace
}  // namespace gridwright
