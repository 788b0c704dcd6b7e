#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "state/economy/pay.h"

namespace gridwright {

class BuildingData;
class BuildingHealthData;
class PowerStationWorking;

// What a building's health allows the player to order.
enum class Upkeep { None, Maintenance, Repair };

// On every network building: its health, and the switch for the current along its chain. Power
// stations, substations and poles wear out; warehouses and consumer stations never do.
class HealthBuilding final : public Component {
 public:
  static constexpr int defaultHealth = 1000;

  void SetUp() override;
  void Start() override;

  int GetHealth() const { return health; }
  bool IsHealthy() const { return health > 0; }
  // For a building that has just been created: by the first layout, or from the saved town.
  void SetHealth(int newHealth);

  // Repair when broken; maintenance from a quarter to a half of full health.
  Upkeep NeededUpkeep() const;
  // What the action menu and the badge propose: the same, but maintenance only above a quarter.
  Upkeep OfferedUpkeep() const;

  // Tests the balance, charges the price of the `accepted` work, restores and saves full health and
  // switches the current back on, all in this call. The work is done whatever the health has come
  // to since it was accepted. False, with nothing changed, when the balance falls short.
  bool Repair(Pay pay, Upkeep accepted);
  // The work that is needed now. Pay::Free repairs, but does not maintain.
  bool Repair(Pay pay);

  // Lost at every step of wear while the building stands broken.
  int RankPointsToDelete() const;

  // Switches on this building's branch and all that hangs after it, unless the way back from here
  // is broken or the power station is overloaded. A break further on keeps dark only what it cuts
  // off from the power station.
  void StartCurrentFlowInMySubSequenceSiblingsParentAndDependent();
  // Switches off this building and all that hangs after it, and what on the way back fed nothing
  // else that is live.
  void StopCurrentFlowInMySubSequenceSiblingsParentAndDependent();
  // The ordinary start of a consumer station: only if power and coal suffice. It makes this attempt
  // by itself a second after it is built, rebuilt or reloaded.
  void StartCurrentFlowIfSupplied();
  // After a repair: starts the chain from its power station, lighting all that is joined up again.
  void CheckForHealthAndStartCurrentFlow();
  // Whether every building of the chain is healthy.
  bool GetAllGameobjectHealthData() const;

  bool IsCurrentFlowing() const { return currentFlowingInSiblings; }
  // Every building from here back to the power station is healthy.
  bool HasSoundWayBack() const;
  // Found by walking back along the chain; null while it is gone.
  PowerStationWorking* MyParentPowerhouse() const;
  BuildingData& Data() const { return *buildingData; }

  // Filled in by the template. The minimap switches the highlight on and off with SetActive.
  float waitTimeToDecreaseHealthAutomatically = 1.5F;
  Handle<SceneObject> miniMapBuildingStatusImage;
  Handle<SceneObject> miniMapBuildingSelectedHighlightImage;

 private:
  using Buildings = std::vector<HealthBuilding*>;

  bool WearsOut() const;
  Routine Initialize();
  Routine DecreaseHealthWithTime();
  void ProcessHealthGoneZero();
  Routine MiniMapBuildingStatusImageBlinker();
  void HandleUnhealthyMaterialChanges();
  void StoreHealth();

  Buildings GetMySiblings() const;
  // This building first, the power station last.
  Buildings GetMyParentSequenceAndMyConsumer();
  Buildings GetBuildingsDependentOnMe();
  // This building first, then all that is linked after it, branches included.
  Buildings GetBuildingsHangingFromMe();
  // A sound way back, and a consumer station after it that has one too, or none at all yet.
  bool CanCarryCurrent();
  bool FeedsOnlyDarkConsumers();
  Buildings ConsumerStationsFedByMe();
  Buildings BuildingsToStart(const Buildings& wayBack);
  // Also makes a consumer station known to its power station.
  PowerStationWorking* ConnectToPowerhouse();
  void SwitchOn();
  void SwitchOff();

  BuildingData* buildingData = nullptr;
  BuildingHealthData* buildingHealthData = nullptr;
  RoutineHandle statusBlinker;
  int health = defaultHealth;
  bool currentFlowingInSiblings = false;
};

}  // namespace gridwright
