// The half of HealthBuilding that switches the current along a chain.

#include <algorithm>

#include "network/consumers/consumer_station.h"
#include "network/current/current_flow.h"
#include "network/health/health_building.h"
#include "network/power/power_station_working.h"
#include "platform/scene/scene.h"
#include "state/buildings/building_data.h"
#include "state/chains/gameobject_sequence_data.h"

namespace gridwright {
namespace {

constexpr int trunk = 0;

HealthBuilding* HealthOf(const BuildingData& building) {
  return &building.Object().Get<HealthBuilding>();
}

int BranchOf(const HealthBuilding* building) { return building->Data().subSequenceOfBuilding; }

bool IsPowerhouse(const HealthBuilding* building) {
  return building->Data().Family() == BuildingFamily::PowerStation;
}

void AddOnce(std::vector<HealthBuilding*>& list, HealthBuilding* building) {
  if (std::ranges::find(list, building) == list.end()) list.push_back(building);
}

bool AllHealthyChecker(const std::vector<HealthBuilding*>& list) {
  return std::ranges::all_of(list, &HealthBuilding::IsHealthy);
}

// A new consumer station starts the current before its chain has been marked complete, so the
// links are asked as well as the mark.
bool LeadsToConsumer(const BuildingData& building) {
  return building.GetBlock().thisBlockData.isChainComplete ||
         building.Family() == BuildingFamily::ConsumerStation ||
         std::ranges::any_of(building.Successors(),
                             [](const BuildingData* next) { return LeadsToConsumer(*next); });
}

}  // namespace

void HealthBuilding::StartCurrentFlowInMySubSequenceSiblingsParentAndDependent() {
  PowerStationWorking* const powerhouse = ConnectToPowerhouse();
  if (powerhouse == nullptr || !HasSoundWayBack()) return;

  // A start on the trunk takes in all that was placed later, also the far end of an older branch;
  // a break anywhere keeps dark only what it cuts off.
  Buildings toStart = BuildingsToStart(GetMyParentSequenceAndMyConsumer());
  std::erase_if(toStart, [](HealthBuilding* building) { return !building->CanCarryCurrent(); });
  if (toStart.empty() || !powerhouse->IfSufficientPowerAvailable()) return;

  for (HealthBuilding* building : toStart) building->SwitchOn();
  powerhouse->HandlePowerstationSmoke();
  powerhouse->CoalCoroutine(Current::Started);
}

void HealthBuilding::StopCurrentFlowInMySubSequenceSiblingsParentAndDependent() {
  PowerStationWorking* const powerhouse = ConnectToPowerhouse();
  for (HealthBuilding* building : GetBuildingsHangingFromMe()) building->SwitchOff();
  // Whatever on the way back fed only what went dark goes dark with it; a fork keeps its other arm.
  for (HealthBuilding* building : GetMyParentSequenceAndMyConsumer()) {
    if (building->FeedsOnlyDarkConsumers()) building->SwitchOff();
  }

  if (powerhouse == nullptr) return;
  powerhouse->CoalCoroutine(Current::Stopped);
  powerhouse->HandlePowerstationSmoke();
}

void HealthBuilding::StartCurrentFlowIfSupplied() {
  PowerStationWorking* const powerhouse = ConnectToPowerhouse();
  if (powerhouse == nullptr) return;
  const bool hasCoal = powerhouse->IfSufficientCoalAvailable();
  if (powerhouse->IfSufficientPowerAvailable() && hasCoal) {
    StartCurrentFlowInMySubSequenceSiblingsParentAndDependent();
  }
}

void HealthBuilding::CheckForHealthAndStartCurrentFlow() {
  // From the head of the chain, so that all that this repair joins up lights, also the branches
  // repaired earlier, while another branch may still be broken.
  if (const PowerStationWorking* powerhouse = ConnectToPowerhouse()) {
    powerhouse->Object()
        .Get<HealthBuilding>()
        .StartCurrentFlowInMySubSequenceSiblingsParentAndDependent();
  }
}

bool HealthBuilding::GetAllGameobjectHealthData() const {
  return AllHealthyChecker(GetMySiblings());
}

PowerStationWorking* HealthBuilding::MyParentPowerhouse() const {
  const BuildingData* head = buildingData;
  while (const BuildingData* predecessor = head->Predecessor()) head = predecessor;
  return head->Object().Try<PowerStationWorking>();
}

PowerStationWorking* HealthBuilding::ConnectToPowerhouse() {
  PowerStationWorking* const powerhouse = MyParentPowerhouse();
  auto* const station = Object().Try<ConsumerStation>();
  if (powerhouse != nullptr && station != nullptr) powerhouse->AddConsumerStation(*station);
  return powerhouse;
}

HealthBuilding::Buildings HealthBuilding::GetMySiblings() const {
  Buildings siblings;
  for (const auto& member : Find<GameobjectSequenceData>().GetGameobjectSeriesUsingSequence(
           buildingData->sequenceOfBuilding)) {
    if (member) siblings.push_back(HealthOf(*member));
  }
  return siblings;
}

HealthBuilding::Buildings HealthBuilding::GetMyParentSequenceAndMyConsumer() {
  Buildings wayBack;
  for (const BuildingData* at = buildingData; at != nullptr; at = at->Predecessor()) {
    wayBack.push_back(HealthOf(*at));
  }
  return wayBack;
}

HealthBuilding::Buildings HealthBuilding::GetBuildingsDependentOnMe() {
  if (BranchOf(this) != trunk) return GetBuildingsHangingFromMe();
  const Buildings siblings = GetMySiblings();
  const auto own = std::ranges::find(siblings, this);
  if (own == siblings.end()) return {this};
  return {own, siblings.end()};
}

HealthBuilding::Buildings HealthBuilding::GetBuildingsHangingFromMe() {
  Buildings hanging{this};
  // The list grows while it is walked.
  for (std::size_t index = 0; index < hanging.size(); ++index) {
    for (const BuildingData* next : hanging[index]->Data().Successors()) {
      AddOnce(hanging, HealthOf(*next));
    }
  }
  return hanging;
}

bool HealthBuilding::HasSoundWayBack() const {
  for (const BuildingData* at = buildingData; at != nullptr; at = at->Predecessor()) {
    if (!HealthOf(*at)->IsHealthy()) return false;
  }
  return true;
}

bool HealthBuilding::CanCarryCurrent() {
  if (!HasSoundWayBack()) return false;
  // Up to the end of a line that is still being built; otherwise only towards a consumer station
  // that the current can reach.
  const Buildings stations = ConsumerStationsFedByMe();
  return stations.empty() || std::ranges::any_of(stations, &HealthBuilding::HasSoundWayBack);
}

bool HealthBuilding::FeedsOnlyDarkConsumers() {
  const Buildings stations = ConsumerStationsFedByMe();
  return !stations.empty() && std::ranges::none_of(stations, &HealthBuilding::IsCurrentFlowing);
}

HealthBuilding::Buildings HealthBuilding::ConsumerStationsFedByMe() {
  Buildings stations = GetBuildingsHangingFromMe();
  std::erase_if(stations, [](const HealthBuilding* building) {
    return building->Data().Family() != BuildingFamily::ConsumerStation;
  });
  return stations;
}

HealthBuilding::Buildings HealthBuilding::BuildingsToStart(const Buildings& wayBack) {
  Buildings toStart = GetBuildingsDependentOnMe();
  const bool isConsumerStation = buildingData->Family() == BuildingFamily::ConsumerStation;
  if (isConsumerStation && BranchOf(this) == trunk) {
    for (HealthBuilding* sibling : GetMySiblings()) {
      if (BranchOf(sibling) == trunk && !IsPowerhouse(sibling)) AddOnce(toStart, sibling);
    }
    return toStart;
  }
  for (HealthBuilding* building : wayBack) {
    const bool isOnMyBranch = BranchOf(building) == BranchOf(this) && !IsPowerhouse(building);
    if (isConsumerStation || isOnMyBranch) AddOnce(toStart, building);
  }
  return toStart;
}

void HealthBuilding::SwitchOn() {
  currentFlowingInSiblings = true;
  if (LeadsToConsumer(*buildingData)) {
    for (CurrentFlow* wire : Object().AllBelow<CurrentFlow>()) wire->StartCurrentFlow();
  }
  if (auto* station = Object().Try<ConsumerStation>()) station->SetMyPowerUpStatus();
}

void HealthBuilding::SwitchOff() {
  currentFlowingInSiblings = false;
  for (CurrentFlow* wire : Object().AllBelow<CurrentFlow>()) wire->StopCurrentFlow();
  if (auto* station = Object().Try<ConsumerStation>()) station->SetMyPowerUpStatus();
}

}  // namespace gridwright
