/*
 * Lists what could be built next, with weights for a random choice. BuildingPlans goes through the
 * standing buildings to extend their chains, then adds at most one site each for a power station
 * and a warehouse. Consider filters the proposals, so the other functions may suggest unsuitable
 * cells. All chance comes from the caller's dice, so adding or reordering rolls changes what a
 * given seed leads to.
 */
#include "playtest/monkey/building_plans.h"

#include <algorithm>
#include <cstdlib>

#include "construction/placement/placement_rules.h"
#include "network/vans/warehouse_garage.h"
#include "platform/scene/scene.h"
#include "state/blocks/grid.h"
#include "state/blocks/individual_block.h"
#include "state/buildings/building_data.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/world/world_map.h"

namespace gridwright {
namespace {

using enum BuildingFamily;

GridArea PlayArea() {
  return WorldMap::Get().PlayArea(HandleRankPointsAndRanks::HighestRankReached());
}

// The upper bound of Whole is exclusive, so one time in five this gives level 2 or 3.
int AnyLevel(RandomSequence& dice) { return dice.Chance(0.8F) ? 1 : dice.Whole(2, 4); }

void Consider(std::vector<BuildingPlan>& plans, const IndividualBlock& block, BuildingType type,
              int weight) {
  const Block& record = block.thisBlockData;
  if (record.isBusy || !PlayArea().Contains(record.coordinates)) return;
  // Trees are no obstacle to what stands on a plot, since they can be cleared first. Such a site
  // skips CheckSite, which is asked about all others.
  const bool isClearable =
      record.isTrees &&
      (IsConsumerBuilding(type) || FamilyOf(type) == PowerStation || FamilyOf(type) == WareHouse);
  if (!isClearable && CheckSite(block, type).refusal != Refusal::None) return;
  // Where a pole or substation touches two that could feed it, only its record tells them apart.
  const auto feeders = std::ranges::count_if(block.EdgeNeighbours(), [type](const auto* next) {
    return next->NetworkBuilding() != nullptr && CanHangFrom(type, *next);
  });
  // A substation of weight 40 between two possible feeders counts 160. The same cell may be listed
  // more than once, when several buildings border on it, and each entry adds to its chance.
  plans.push_back({type, record.coordinates, feeders >= 2 ? 4 * weight : weight});
}

// A plot in the corner of an electric strip: a power station there may feed a substation on
// either side, and a pole between them touches both.
bool IsCorner(const IndividualBlock& plot) {
  return std::ranges::count_if(plot.EdgeNeighbours(), [](const IndividualBlock* next) {
           return next->thisBlockData.isElecBlock;
         }) >= 2;
}

void PlanFrom(std::vector<BuildingPlan>& plans, const BuildingData& building,
              RandomSequence& dice) {
  // An end of a chain, with nothing attached yet, is more likely to be extended than a spot that
  // already leads on.
  const bool isEnd = building.buildingAttachedToMe.empty();
  // Rolled once for each building, so all its neighbouring plots are offered the same consumer.
  const BuildingType consumer =
      TypeOf(std::array{Industry, Hotel, AmusementPark, Mine}[dice.Whole(0, 4)], AnyLevel(dice));
  for (const IndividualBlock* next : building.GetBlock().EdgeNeighbours()) {
    if (building.Family() == SubStation) {
      Consider(plans, *next, BuildingType::ConsumerL1, 200);
      Consider(plans, *next, consumer, 60);
      // Poles and substations take the level of the building they extend.
      Consider(plans, *next, TypeOf(PowerLine, building.myLevel), isEnd ? 15 : 8);
    } else if (building.Family() == PowerLine || building.Family() == PowerStation) {
      Consider(plans, *next, TypeOf(SubStation, building.myLevel), 40);
      Consider(plans, *next, TypeOf(PowerLine, building.myLevel), 10);
    }
  }
}

// A plot within a short drive of the middle of the town, or now and then anywhere.
const IndividualBlock* AnyPlot(RandomSequence& dice, bool isCornerWanted) {
  const GridArea area = dice.Chance(0.9F) ? GridArea{{-9, -5}, {10, 7}} : PlayArea();
  for (int attempt = 0; attempt < 50; ++attempt) {
    const IndividualBlock* const block =
        Find<Grid>().BlockAt(area.CellAt(dice.Whole(0, static_cast<int>(area.CellCount()))));
    if (block != nullptr && block->thisBlockData.isBuildingBlock &&
        (!isCornerWanted || IsCorner(*block))) {
      return block;
    }
  }
  return nullptr;
}

}  // namespace

std::vector<BuildingPlan> BuildingPlans(RandomSequence& dice) {
  std::vector<BuildingPlan> plans;
  for (const BuildingData* building : FindAll<BuildingData>()) PlanFrom(plans, *building, dice);
  const bool isShortOfVans = FindAll<WarehouseGarage>().size() < 5;
  // With fewer than five garages a warehouse weighs 80, more than a power station's 25; from five
  // on it weighs just 2.
  for (const auto& [family, weight] :
       {std::pair{PowerStation, 25}, std::pair{WareHouse, isShortOfVans ? 80 : 2}}) {
    const bool isCornerWanted = family == PowerStation && dice.Chance(0.3F);
    if (const IndividualBlock* plot = AnyPlot(dice, isCornerWanted)) {
      Consider(plans, *plot, TypeOf(family, AnyLevel(dice)), weight);
    }
  }
  return plans;
}

}  // namespace gridwright
