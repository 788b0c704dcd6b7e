/*
 * Names the steps of the two series of lessons and stores them as integers, under one player
 * preference key for each series. SaveStep is overloaded on the enum type, so the type of the step
 * picks the key.
 */
#pragma once

#include <cstdint>

#include "state/saves/player_pref_central.h"

// How far the player has come in the lessons. The numbers are saved, so they never change.
namespace gridwright {

// Other code compares steps with `<`, so the values must rise in the order of the lessons. The
// numbering has gaps, such as 1 and 8. The fixed underlying type keeps the conversion from a
// stored integer well defined even for a number without a name.
enum class TutorialProgress : std::int32_t {
  Start = 0,
  PowerStationRepairButtonClicked = 2,
  PowerStationRepaired = 3,
  SubStation1Repaired = 4,
  PowerLineRepaired = 5,
  SubStation2Repaired = 6,
  RewardCollected = 7,
  Trees1Removed = 9,
  WarehouseRestocked = 10,
  BuildingDetailsTaught = 11,
  ConsumerBuildingInstantiated = 12,
  Trees2Removed = 13,
  PowerStationInstantiated = 14,
  SubStation1Instantiated = 15,
  Powerline1Instantiated = 16,
  Powerline2Instantiated = 17,
  SubStation2Instantiated = 18,
  ConsumerStationInstantiated = 19,
  PowerStationNewRestocked = 20,
  End = 23,
};

// A separate series with its own Start and End; qualify those names where both enums are in use.
enum class MidGameTutorialProgress : std::int32_t {
  Start = 0,
  PowerStationPowerGenerationRaised = 1,
  UpgradeClicked = 2,
  End = 4,
};

inline constexpr const char* tutorialProgressKey = "tut_prog";
inline constexpr const char* midGameProgressKey = "mid_tut_prog";

inline TutorialProgress SavedTutorialStep() {
  return TutorialProgress{PlayerPrefCentral::GetIntFromPlayerPref(tutorialProgressKey)};
}
inline MidGameTutorialProgress SavedMidGameStep() {
  return MidGameTutorialProgress{PlayerPrefCentral::GetIntFromPlayerPref(midGameProgressKey)};
}

inline void SaveStep(TutorialProgress step) {
  PlayerPrefCentral::SetIntToPlayerPref(tutorialProgressKey, static_cast<int>(step));
}
inline void SaveStep(MidGameTutorialProgress step) {
  PlayerPrefCentral::SetIntToPlayerPref(midGameProgressKey, static_cast<int>(step));
}

}  // namespace gridwright
