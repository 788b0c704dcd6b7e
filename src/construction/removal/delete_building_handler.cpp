/*
 * Removes a network building along with those that go with it. The list of buildings is worked out
 * and checked for running work first, then the current is stopped, the buildings go one by one,
 * and what is left of the chain is renumbered and supplied again. The check changes nothing, so
 * one busy building keeps the whole group standing. Each removal also updates the block, the
 * stored data and the rank points.
 */
#include "construction/removal/delete_building_handler.h"

#include <algorithm>

#include "construction/placement/block_marks.h"
#include "construction/work_in_progress.h"
#include "network/health/health_building.h"
#include "network/power/power_station_working.h"
#include "network/stock/stock_holder.h"
#include "network/stock/warehouse_manager.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/stores/building_health_data.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

// Whatever still reaches a consumer station stays complete, and gets its current back.
void ResettleChain(int chain) {
  auto& registry = Find<GameobjectSequenceData>();
  registry.RenumberChain(chain);
  // The chain is unchained as a whole and then completed again from each remaining consumer
  // station, so a stretch that lost its station does not keep the mark.
  registry.SetAllObjectsInListToUnChained(chain, 0);
  Chain stations = MembersOf(chain);
  std::erase_if(stations, [](const Handle<BuildingData>& member) {
    return member->Family() != BuildingFamily::ConsumerStation;
  });
  for (const auto& station : stations) registry.MarkChainComplete(*station);
  for (const auto& member : MembersOf(chain)) {
    registry.AddDataToDictOfGameobjectBlockDataDict(member->GetBlock().thisBlockData);
  }
  // A separate pass, so that current starts only after all stations have been marked and the
  // records stored.
  for (const auto& station : stations) {
    auto& health = station->Object().Get<HealthBuilding>();
    if (!health.IsCurrentFlowing()) health.StartCurrentFlowIfSupplied();
  }
}

}  // namespace

Refusal DeleteBuildingHandler::CheckRemoval(const IndividualBlock& block) {
  BuildingData* const building = block.NetworkBuilding();
  if (building == nullptr) return Refusal::NoBuilding;
  for (const BuildingData* element : GetElementsToDelete(*building)) {
    if (const Refusal refusal = CheckIdle(*element); refusal != Refusal::None) return refusal;
  }
  return Refusal::None;
}

Refusal DeleteBuildingHandler::ProcessDeletionInitiation(IndividualBlock& block) {
  if (const Refusal refusal = CheckRemoval(block); refusal != Refusal::None) return refusal;

  BuildingData& building = *block.NetworkBuilding();
  // The number and the list are taken now, since Remove takes the links apart and discards the
  // building.
  const int chain = building.sequenceOfBuilding;
  const std::vector<BuildingData*> elements = GetElementsToDelete(building);
  PowerStationWorking* powerhouse = nullptr;
  if (building.Family() != BuildingFamily::WareHouse) {
    auto& health = building.Object().Get<HealthBuilding>();
    health.StopCurrentFlowInMySubSequenceSiblingsParentAndDependent();
    // A power station is itself among the buildings to go, so powerhouse stays null and no smoke
    // is updated.
    if (building.Family() != BuildingFamily::PowerStation) powerhouse = health.MyParentPowerhouse();
  }
  // From the far end, so that each building is unlinked while its predecessor still stands.
  std::for_each(elements.rbegin(), elements.rend(), [this](auto* element) { Remove(*element); });
  ResettleChain(chain);
  // Branches placed after a consumer station go with it, though they did not hang from it.
  if (powerhouse != nullptr) powerhouse->HandlePowerstationSmoke();
  return Refusal::None;
}

void DeleteBuildingHandler::Remove(BuildingData& building) {
  SceneObject& object = building.Object();
  IndividualBlock& block = building.GetBlock();
  auto& registry = Find<GameobjectSequenceData>();

  // Listeners hear of the removal while the building is still registered and its block still
  // marked.
  OnBuildingRemoved.Raise(object);
  registry.DeleteIndieElementFromDictGameObjects(building);
  object.Discard();
  // The object is discarded before this because the road update asks which plots still have a
  // building.
  MarkCleared(block);
  registry.DeleteIndieBlocks(block.Coordinates());
  // The name and components are read after Discard(), which therefore has to leave the object
  // alive until this method ends.
  Find<BuildingHealthData>().RemoveHealthFromDict(object.Name());
  if (object.Try<IndividualWareHousePowerstationStatus>() != nullptr) {
    Find<WareHouseManager>().WarehouseDeleted(block);
  }
  Find<HandleRankPointsAndRanks>().SubToRankPointsBank(
      GetRankPointsDeletionAmount(building.typeOfBuilding));
}

std::vector<BuildingData*> DeleteBuildingHandler::GetElementsToDelete(BuildingData& building) {
  std::vector<BuildingData*> elements;
  // With sub-sequence 0, the building and all members listed after it go. In a chain of power
  // station, substation and two poles, removing the substation takes both poles as well.
  if (building.subSequenceOfBuilding == 0) {
    for (const auto& member : MembersOf(building.sequenceOfBuilding)) {
      if (!elements.empty() || member.Get() == &building) elements.push_back(member.Get());
    }
    return elements;
  }
  elements.push_back(&building);
  // The vector grows while it is walked, so it is indexed, as iterators could dangle. Successors
  // land behind their predecessor, which the removal from the far end relies on.
  for (std::size_t next = 0; next < elements.size(); ++next) {
    std::ranges::copy(elements[next]->Successors(), std::back_inserter(elements));
  }
  return elements;
}

int DeleteBuildingHandler::GetRankPointsDeletionAmount(BuildingType type) {
  // A family amount of 10 would cost 30 points at level 3.
  return GameDataMisc::Get().Of(FamilyOf(type)).deleteRankPointDelete * LevelOf(type);
}

}  // namespace gridwright
