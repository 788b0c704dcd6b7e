/*
 * Wears a building down, restores it against payment, and switches the current when it breaks or
 * is restored. Start leads to Initialize, which after the reload either enters the endless wear
 * loop or, for a consumer station, makes one attempt to start the current. The loop and Repair
 * share `health`: the loop keeps running while the building is broken, and wear resumes by itself
 * once a repair has raised the value.
 */
#include "network/health/health_building.h"

#include "network/looks/building_appearance.h"
#include "platform/scene/scene.h"
#include "state/buildings/building_data.h"
#include "state/economy/price_list.h"
#include "state/economy/saturate.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/status/live_process_data_checker.h"
#include "state/stores/building_health_data.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

constexpr int lowestMaintainableHealth = HealthBuilding::defaultHealth / 4;
constexpr int highestMaintainableHealth = HealthBuilding::defaultHealth / 2;
constexpr double startUpSeconds = 1;
constexpr double blinkSeconds = 0.5;

}  // namespace

void HealthBuilding::SetUp() {
  buildingData = &Object().Get<BuildingData>();
  buildingHealthData = &Find<BuildingHealthData>();
}

void HealthBuilding::Start() {
  if (buildingData->Family() != BuildingFamily::WareHouse) Run(Initialize());
}

void HealthBuilding::SetHealth(int newHealth) {
  health = newHealth;
  HandleUnhealthyMaterialChanges();
  if (!WearsOut()) return;
  // The store lets no first report replace a saved record, but this value is meant to.
  buildingHealthData->dictBuildingHealthVec2Ser.Set(
      Vector2Serialized::Of(buildingData->GetBlock().Coordinates()), {.health = health});
  StoreHealth();
}

Upkeep HealthBuilding::NeededUpkeep() const {
  if (!IsHealthy()) return Upkeep::Repair;
  const bool isInBand = health >= lowestMaintainableHealth && health <= highestMaintainableHealth;
  return isInBand ? Upkeep::Maintenance : Upkeep::None;
}

Upkeep HealthBuilding::OfferedUpkeep() const {
  // Full health is 1000, so 251 to 500 is offered maintenance. At exactly 250 it is still needed
  // but no longer offered, and the building already has its worn-out look.
  return health == lowestMaintainableHealth ? Upkeep::None : NeededUpkeep();
}

bool HealthBuilding::Repair(Pay pay, Upkeep accepted) {
  if (accepted == Upkeep::None) return false;
  if (IsCharged(pay)) {
    PriceList& prices = PriceListFor(pay);
    const BuildingType type = buildingData->typeOfBuilding;
    const int price = accepted == Upkeep::Repair ? prices.GetCostForBuildingRepair(type)
                                                 : prices.GetCostForBuildingMaintenance(type);
    // The balance is tested before anything changes, so a refusal leaves money, health and current
    // alone.
    if (!prices.IfSufficientBalanceAvailableBeforeSubtraction(price)) return false;
    prices.Charge(price);
  }

  // Must be read before SetHealth, which makes the building healthy and would hide that the chain
  // was cut here.
  const bool wasBroken = !IsHealthy();
  SetHealth(defaultHealth);
  if (wasBroken) {
    CheckForHealthAndStartCurrentFlow();
  } else {
    StartCurrentFlowInMySubSequenceSiblingsParentAndDependent();
  }
  return true;
}

bool HealthBuilding::Repair(Pay pay) {
  const Upkeep needed = NeededUpkeep();
  // Unpaid maintenance leaves the health as it is, but still tries to start the current.
  if (needed == Upkeep::Maintenance && !IsCharged(pay)) {
    StartCurrentFlowInMySubSequenceSiblingsParentAndDependent();
    return false;
  }
  return Repair(pay, needed);
}

int HealthBuilding::RankPointsToDelete() const {
  return SaturatingMultiply(GameDataMisc::Get().Of(buildingData->Family()).unhealthyRankPointDelete,
                            LevelOf(buildingData->typeOfBuilding));
}

bool HealthBuilding::WearsOut() const {
  const BuildingFamily family = buildingData->Family();
  return family != BuildingFamily::WareHouse && family != BuildingFamily::ConsumerStation;
}

Routine HealthBuilding::Initialize() {
  co_await Seconds(startUpSeconds);
  co_await ReloadComplete();

  // A building restored with health 0 never takes the step from 1 to 0 in the wear loop, so its
  // current is stopped here.
  if (!IsHealthy()) ProcessHealthGoneZero();
  if (WearsOut()) {
    co_await DecreaseHealthWithTime();
  } else {
    StartCurrentFlowIfSupplied();
  }
}

Routine HealthBuilding::DecreaseHealthWithTime() {
  const Block& block = buildingData->GetBlock().thisBlockData;
  if (!block.hasInstantiated) co_await Until([&block] { return block.hasInstantiated; });

  for (;;) {
    co_await Seconds(waitTimeToDecreaseHealthAutomatically);
    // Tells the step that breaks the building from the later ones. Going from 1 to 0 deducts rank
    // points and stops the current; after that, each step deducts points only.
    const bool wasHealthy = IsHealthy();
    if (wasHealthy) {
      --health;
      HandleUnhealthyMaterialChanges();
    }
    StoreHealth();
    if (IsHealthy()) continue;
    Find<HandleRankPointsAndRanks>().SubToRankPointsBank(RankPointsToDelete());
    if (wasHealthy) ProcessHealthGoneZero();
  }
}

void HealthBuilding::ProcessHealthGoneZero() {
  StopCurrentFlowInMySubSequenceSiblingsParentAndDependent();
}

Routine HealthBuilding::MiniMapBuildingStatusImageBlinker() {
  // The loop ends by itself after a repair, and always with the image hidden.
  while (!IsHealthy()) {
    miniMapBuildingStatusImage->SetActive(true);
    co_await Seconds(blinkSeconds);
    miniMapBuildingStatusImage->SetActive(false);
    co_await Seconds(blinkSeconds);
  }
}

void HealthBuilding::HandleUnhealthyMaterialChanges() {
  auto& appearance = Object().Get<BuildingAppearance>();
  // Each state is reported with its present truth, so the same call that sets a look also clears
  // it after a repair.
  appearance.Report(LookState::Unhealthy, !IsHealthy());
  appearance.Report(LookState::ToMaintain, OfferedUpkeep() == Upkeep::Maintenance);
  appearance.Report(LookState::WornOut, health <= lowestMaintainableHealth);
  // The image is optional, and the running test keeps a second blinker from starting beside the
  // first.
  if (!IsHealthy() && miniMapBuildingStatusImage && !statusBlinker.IsRunning()) {
    statusBlinker = Run(MiniMapBuildingStatusImageBlinker());
  }
}

void HealthBuilding::StoreHealth() {
  buildingHealthData->AddHealthDataToDict(Object().Name(), {.health = health});
}

}  // namespace gridwright
