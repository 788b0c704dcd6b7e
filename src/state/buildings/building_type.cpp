/*
 * Answers questions about building types from one table of families. Each family has its first
 * type and its number of levels, and its types are numbered without gaps, so level and type follow
 * from each other by simple arithmetic. A second table, worked out at compile time, leads from a
 * type back to its family. Names are put together from the same entries, so a new family needs
 * matching changes in both enums, their counts and the table.
 */
#include "state/buildings/building_type.h"

#include <algorithm>
#include <array>

namespace gridwright {
namespace {

struct FamilyFacts {
  BuildingType first;
  int levels;
  std::string_view typeStem;
  std::string_view prefix;
  std::string_view title;
};

using enum BuildingType;

// In the order of BuildingFamily.
constexpr std::array<FamilyFacts, buildingFamilyCount> families{{
    {Null, 1, "", "", ""},
    {PowerStationL1, 3, "PowerStation", "PowerStation_", "Power Station"},
    {SubStationL1, 3, "SubStation", "SubStation_", "Substation"},
    {PowerLineL1, 3, "PowerLine", "PowerLine_", "Power Line"},
    {WareHouseL1, 3, "WareHouse", "WareHouse_", "Warehouse"},
    {ConsumerL1, 1, "Consumer", "ConsumerStation_", "Consumer Station"},
    {ConsumerHouseL1, 8, "ConsumerHouse", "", "House"},
    {ConsumerHospitalL1, 3, "ConsumerHospital", "", "Hospital"},
    {ConsumerSchoolL1, 3, "ConsumerSchool", "", "School"},
    {ConsumerIndustryL1, 3, "ConsumerIndustry", "Industry_", "Industry"},
    {ConsumerHotelL1, 3, "ConsumerHotel", "Hotel_", "Hotel"},
    {ConsumerAmusementParkL1, 3, "ConsumerAmusementPark", "AmusementPark_", "Amusement Park"},
    {ConsumerMineL1, 3, "ConsumerMine", "Mine_", "Mine"},
}};

constexpr auto familyOfType = [] {
  std::array<BuildingFamily, buildingTypeCount> table{};
  std::size_t type = 0;
  for (std::size_t family = 0; family < families.size(); ++family) {
    for (int level = 0; level < families[family].levels; ++level) {
      // Hands out type numbers in table order, so the families must stand in the order of
      // BuildingType and their levels must add up to buildingTypeCount. One level too many would
      // index past the table and stop compilation; one too few would leave the last type with
      // family None.
      table[type++] = static_cast<BuildingFamily>(family);
    }
  }
  return table;
}();

const FamilyFacts& FactsOf(BuildingFamily family) {
  return families[static_cast<std::size_t>(family)];
}

}  // namespace

BuildingFamily FamilyOf(BuildingType type) {
  const auto index = static_cast<std::size_t>(type);
  // A negative number turns into a huge index, so it fails this test as well and gives None.
  return index < familyOfType.size() ? familyOfType[index] : BuildingFamily::None;
}

int LevelOf(BuildingType type) {
  const BuildingFamily family = FamilyOf(type);
  if (family == BuildingFamily::None) return 0;
  // PowerLineL2 is 8 and its family starts at 7, so the level is 8 - 7 + 1 = 2.
  return static_cast<int>(type) - static_cast<int>(FactsOf(family).first) + 1;
}

int HighestLevel(BuildingFamily family) { return FactsOf(family).levels; }

BuildingType TypeOf(BuildingFamily family, int level) {
  const FamilyFacts& facts = FactsOf(family);
  // Level 5 of a substation is held to 3, which gives 4 + 3 - 1 = 6, SubStationL3. Family None
  // always gives Null.
  return static_cast<BuildingType>(static_cast<int>(facts.first) +
                                   std::clamp(level, 1, facts.levels) - 1);
}

BuildingType UpgradedType(BuildingType type) {
  // TypeOf's limit keeps the highest level and the single-level consumer station unchanged.
  return IsNetworkBuilding(type) ? TypeOf(FamilyOf(type), LevelOf(type) + 1) : type;
}

std::optional<BuildingType> BuildingTypeFromNumber(int number) {
  if (number < 0 || number >= buildingTypeCount) return std::nullopt;
  return static_cast<BuildingType>(number);
}

bool IsNetworkBuilding(BuildingType type) { return type >= PowerStationL1 && type <= ConsumerL1; }

bool IsConsumerBuilding(BuildingType type) {
  // Relies on the numbering: houses, hospitals and schools come before the industries and so stay
  // outside the range.
  return type >= ConsumerIndustryL1 && type <= ConsumerMineL3;
}

std::string NameOf(BuildingType type) {
  const BuildingFamily family = FamilyOf(type);
  if (family == BuildingFamily::None) return "Null";
  return std::string(FactsOf(family).typeStem) + 'L' + std::to_string(LevelOf(type));
}

std::string_view TitleOf(BuildingFamily family) { return FactsOf(family).title; }

std::string_view PrefixOf(BuildingFamily family) { return FactsOf(family).prefix; }

std::string BuildingName(BuildingType type, GridCoordinate block) {
  // Families with an empty prefix get the bare block name, from which FamilyFromName cannot tell
  // the family.
  return std::string(PrefixOf(FamilyOf(type))) + BlockName(block);
}

BuildingFamily FamilyFromName(std::string_view buildingName) {
  for (const FamilyFacts& facts : families) {
    // Every text starts with an empty prefix, so without the first test the entry for None would
    // match at once. No prefix is the beginning of another, so the order of the families does not
    // affect the result.
    if (!facts.prefix.empty() && buildingName.starts_with(facts.prefix)) {
      return FamilyOf(facts.first);
    }
  }
  return BuildingFamily::None;
}

}  // namespace gridwright
