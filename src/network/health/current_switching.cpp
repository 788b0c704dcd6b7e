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
  const Buildings wayBack = GetMyParentSequenceAndMyConsumer();
  if (powerhouse == nullptr || !AllHealthyChecker(wayBack)) return;
  Buildings toStart = BuildingsToStart(wayBack);
  if (!AllHealthyChecker(toStart) || !powerhouse->IfSufficientPowerAvailable()) return;

  // A start on the trunk takes in all that was placed later, also the far end of an older branch.
  std::erase_if(toStart, [](HealthBuilding* building) {
    return !AllHealthyChecker(building->GetMyParentSequenceAndMyConsumer());
  });
  for (HealthBuilding* building : toStart) building->SwitchOn();
  powerhouse->HandlePowerstationSmoke();
  powerhouse->CoalCoroutine(Current::Started);
}

void HealthBuilding::StopCurrentFlowInMySubSequenceSiblingsParentAndDependent() {
  PowerStationWorking* const powerhouse = ConnectToPowerhouse();
  Buildings toStop = GetBuildingsDependentOnMe();
  for (HealthBuilding* sibling : GetMySiblings()) {
    if (BranchOf(sibling) == BranchOf(this)) AddOnce(toStop, sibling);
  }

  for (HealthBuilding* building : toStop) building->SwitchOff();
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
  if (!GetAllGameobjectHealthData()) {
    StopCurrentFlowInMySubSequenceSiblingsParentAndDependent();
  } else if (const PowerStationWorking* powerhouse = ConnectToPowerhouse()) {
    // From the head of the chain: the branches that were repaired earlier have been waiting for
    // this last repair too.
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
  Buildings dependents{this};
  if (BranchOf(this) == trunk) {
    const Buildings siblings = GetMySiblings();
    const auto own = std::ranges::find(siblings, this);
    if (own != siblings.end()) dependents.assign(own, siblings.end());
    return dependents;
  }
  // The list grows while it is walked.
  for (std::size_t index = 0; index < dependents.size(); ++index) {
    for (const BuildingData* next : dependents[index]->Data().Successors()) {
      AddOnce(dependents, HealthOf(*next));
    }
  }
  return dependents;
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
