#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/blocks/grid_coordinate.h"

namespace gridwright {

// A building's family and level. The numbers are saved, so they never change.
enum class BuildingType : std::int32_t {
  Null = 0,
  PowerStationL1 = 1,
  PowerStationL2,
  PowerStationL3,
  SubStationL1 = 4,
  SubStationL2,
  SubStationL3,
  PowerLineL1 = 7,
  PowerLineL2,
  PowerLineL3,
  WareHouseL1 = 10,
  WareHouseL2,
  WareHouseL3,
  ConsumerL1 = 13,  // the consumer station
  ConsumerHouseL1 = 14,
  ConsumerHouseL2,
  ConsumerHouseL3,
  ConsumerHouseL4,
  ConsumerHouseL5,
  ConsumerHouseL6,
  ConsumerHouseL7,
  ConsumerHouseL8,
  ConsumerHospitalL1 = 22,
  ConsumerHospitalL2,
  ConsumerHospitalL3,
  ConsumerSchoolL1 = 25,
  ConsumerSchoolL2,
  ConsumerSchoolL3,
  ConsumerIndustryL1 = 28,
  ConsumerIndustryL2,
  ConsumerIndustryL3,
  ConsumerHotelL1 = 31,
  ConsumerHotelL2,
  ConsumerHotelL3,
  ConsumerAmusementParkL1 = 34,
  ConsumerAmusementParkL2,
  ConsumerAmusementParkL3,
  ConsumerMineL1 = 37,
  ConsumerMineL2,
  ConsumerMineL3,
};
inline constexpr int buildingTypeCount = 40;

enum class BuildingFamily : std::uint8_t {
  None,
  PowerStation,
  SubStation,
  PowerLine,
  WareHouse,
  ConsumerStation,
  House,
  Hospital,
  School,
  Industry,
  Hotel,
  AmusementPark,
  Mine,
};
inline constexpr int buildingFamilyCount = 13;

BuildingFamily FamilyOf(BuildingType type);

// 1 for a family's first level; 0 for Null.
int LevelOf(BuildingType type);
int HighestLevel(BuildingFamily family);

// The level is held to those that the family has.
BuildingType TypeOf(BuildingFamily family, int level);

// What a whole-chain upgrade rebuilds a type as: the next level of a network building. The highest
// level, the consumer station and consumer buildings stay what they are.
BuildingType UpgradedType(BuildingType type);

// Nothing for a number that is no BuildingType.
std::optional<BuildingType> BuildingTypeFromNumber(int number);

// Power station, substation, power line, warehouse or consumer station: it carries BuildingData.
bool IsNetworkBuilding(BuildingType type);

// Industry, hotel, amusement park or mine: the consumer buildings that the player can build.
bool IsConsumerBuilding(BuildingType type);

// The enumerator as spelled, such as "PowerStationL2".
std::string NameOf(BuildingType type);

// For the player, such as "Power Station".
std::string_view TitleOf(BuildingFamily family);

// "PowerStation_" and its like; empty for the families that are only scenery.
std::string_view PrefixOf(BuildingFamily family);

// The object name of a building, such as "PowerLine_3,-2". CoordinateFromName reads it back.
std::string BuildingName(BuildingType type, GridCoordinate block);

// The family whose prefix a building's name starts with, or None.
BuildingFamily FamilyFromName(std::string_view buildingName);

}  // namespace gridwright
