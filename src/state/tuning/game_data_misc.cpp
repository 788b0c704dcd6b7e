/*
 * Turns a JSON object of named whole numbers into a table, and refuses the text unless it holds
 * the expected names and no others. Each step builds names, mostly from a stem, a level and a
 * quantity, and takes their values out of a shared reader, which checks the range. When the steps
 * are done, anything still in the reader is an error, so that check has to come last. The table of
 * the content file is held in a static that the first request fills.
 */
#include "state/tuning/game_data_misc.h"

#include <fmt/core.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/content.h"

namespace gridwright {
namespace {

using enum BuildingFamily;

// Keeps the sum over a whole chain's countdowns, each tripled, far inside 32 bits.
constexpr int longestWait = 24 * 60 * 60;

// Both ends are inclusive. They are 64 bits wide because a lower end can be one more than the
// largest int, which leaves no valid value.
struct Range {
  std::int64_t lowest = 0;
  std::int64_t highest = std::numeric_limits<int>::max();
};

// A store that holds nothing, or a station that makes no power, could never be used.
constexpr Range atLeastOne{.lowest = 1};

// Takes values out of the file, so that whatever is left at the end is a misspelt name.
class TuningReader {
 public:
  TuningReader(std::string_view text, std::string_view source) : source(source) {
    try {
      // The flags allow exceptions and skip comments. Text that parses but is not an object, such
      // as an array, makes get throw and is refused in the same way.
      values = nlohmann::json::parse(text, nullptr, true, true).get<nlohmann::json::object_t>();
    } catch (const nlohmann::json::exception& error) {
      RejectContent(source, error.what());
    }
  }

  int Take(const std::string& name, Range range = {}) {
    // Extracting removes the entry, so a name can be taken only once; a second try would report it
    // missing.
    const auto entry = values.extract(name);
    if (entry.empty()) RejectContent(source, name + " is missing");
    const nlohmann::json& value = entry.mapped();
    // A minus sign or a decimal point fails the first test, even in 5.0. The range is compared as
    // double before get<int>, which would otherwise narrow a value too large for int.
    if (!value.is_number_unsigned() || value.get<double>() < static_cast<double>(range.lowest) ||
        value.get<double>() > static_cast<double>(range.highest)) {
      RejectContent(source, fmt::format("{} must be a whole number from {} to {}", name,
                                        range.lowest, range.highest));
    }
    return value.get<int>();
  }

  // "<stem>L<level><quantity>" for each level of the family.
  void TakeLevels(BuildingFamily family, std::string_view stem, std::string_view quantity,
                  int BuildingTuning::* field, Range range = {}) {
    // The member pointer picks the column: ConsumerStation with "consumerStation" and "CostKeys"
    // fills costKeys from "consumerStationL1CostKeys" upwards. A missing level stops the reading.
    for (int level = 1; level <= HighestLevel(family); ++level) {
      table.buildings.at(static_cast<std::size_t>(TypeOf(family, level))).*field =
          Take(fmt::format("{}L{}{}", stem, level, quantity), range);
    }
  }

  FamilyTuning& Of(BuildingFamily family) {
    return table.families.at(static_cast<std::size_t>(family));
  }

  std::string_view Source() const { return source; }

  void RejectLeftovers() const {
    // The object is sorted by name, so the message gives the alphabetically first leftover.
    if (!values.empty()) RejectContent(source, values.begin()->first + " is not a tuning value");
  }

  GameDataMisc table;

 private:
  // Only a view, so the caller's string must outlive the reader.
  std::string_view source;
  nlohmann::json::object_t values;
};

// How a family is spelt in the names of its values.
struct Spelling {
  BuildingFamily family;
  std::string perLevel;
  std::string perFamily;
};

void ReadBuildable(TuningReader& reader, const Spelling& names) {
  const auto& [family, perLevel, perFamily] = names;
  reader.TakeLevels(family, perLevel, "CostGameMoney", &BuildingTuning::costGameMoney);
  reader.TakeLevels(family, perLevel, "CostKeys", &BuildingTuning::costKeys);
  reader.TakeLevels(family, perLevel, "BuildingStockReq", &BuildingTuning::buildingStockReq);
  // A wait of 0 is allowed, and 86400 is the longest.
  reader.Of(family).waitTime = reader.Take(perFamily + "_L1_WaitTime", {.highest = longestWait});
}

void ReadSupplyChain(TuningReader& reader) {
  for (const Spelling& names : {Spelling{PowerStation, "powerStation", "powerStation"},
                                {SubStation, "subStation", "subStation"},
                                {PowerLine, "powerLine", "powerLine"},
                                {ConsumerStation, "consumerStation", "consumerStation"}}) {
    ReadBuildable(reader, names);
    FamilyTuning& family = reader.Of(names.family);
    family.deleteRankPointDelete = reader.Take(names.perFamily + "_L1_Delete_RankPoint_Delete");
    // A consumer station has no such value: its field stays 0, and the name in the text would be
    // left over and refused.
    if (names.family == ConsumerStation) continue;
    family.unhealthyRankPointDelete =
        reader.Take(names.perFamily + "_L1_Unhealthy_RankPoint_Delete");
  }

  // Only the first element names std::tuple; the list's element type is deduced from it and the
  // others convert.
  for (const auto& [quantity, field, range] :
       {std::tuple{"InitialCapacity", &BuildingTuning::initialCapacity, atLeastOne},
        {"InitialGenerationCapacity", &BuildingTuning::initialGenerationCapacity, atLeastOne},
        {"CoalNeed", &BuildingTuning::coalNeed, Range{}}}) {
    reader.TakeLevels(PowerStation, "powerStation", quantity, field, range);
  }
  reader.Of(PowerStation).overloadRankPointDelete =
      reader.Take("powerStation_L1_Overload_RankPoint_Delete");
}

void ReadWarehouses(TuningReader& reader) {
  using Tuning = BuildingTuning;
  ReadBuildable(reader, {WareHouse, "warehouse", "warehouse"});
  for (const auto& [quantity, field, range] :
       {std::tuple{"InitialCapacity", &Tuning::initialCapacity, atLeastOne},
        {"MaximumCapacity", &Tuning::maximumCapacity, atLeastOne},
        {"CapacityUpgradeGameMoneyMultiplier", &Tuning::capacityUpgradeGameMoneyMultiplier,
         Range{}},
        {"CapacityUpgradeKeysMultiplier", &Tuning::capacityUpgradeKeysMultiplier, Range{}},
        {"StockUpgradeGameMoneyMultiplier", &Tuning::stockUpgradeGameMoneyMultiplier, Range{}},
        {"StockUpgradeKeysMultiplier", &Tuning::stockUpgradeKeysMultiplier, Range{}}}) {
    reader.TakeLevels(WareHouse, "warehouse", quantity, field, range);
  }
  // Runs after the loop above because it needs both capacities of a level. Initial 500 with
  // maximum 500 passes, maximum 499 does not.
  for (int level = 1; level <= HighestLevel(WareHouse); ++level) {
    const BuildingTuning& warehouse = reader.table.Of(TypeOf(WareHouse, level));
    if (warehouse.maximumCapacity < warehouse.initialCapacity) {
      RejectContent(reader.Source(), fmt::format("warehouseL{0}MaximumCapacity must be at least "
                                                 "warehouseL{0}InitialCapacity ({1})",
                                                 level, warehouse.initialCapacity));
    }
  }
  reader.table.warehouseUpgradationDifference =
      reader.Take("warehouseUpgradationDifference", atLeastOne);
}

void ReadConsumers(TuningReader& reader) {
  // Here the middle entry is a bare kind: "Hotel" yields "consumerHotelL1CostKeys" as well as
  // "HotelConsumerProcessSkippingCostHotelL1".
  for (const auto& [family, kind, perFamily] : {Spelling{Industry, "Industry", "industry"},
                                                {Hotel, "Hotel", "hotel"},
                                                {AmusementPark, "AmusementPark", "amusementPark"},
                                                {Mine, "Mine", "mine"}}) {
    ReadBuildable(reader, {family, "consumer" + kind, perFamily});
    reader.Of(family).processSkippingCost =
        reader.Take(fmt::format("{0}ConsumerProcessSkippingCost{0}L1", kind));
    reader.Of(family).outOfPowerRankPointDelete =
        reader.Take(perFamily + "_L1_OutOfPower_RankPoint_Delete");
  }

  // The park is spelt "consumerPark" here but "consumerAmusementPark" among its costs, so the
  // stems of the two lists are not interchangeable.
  for (const auto& [family, perLevel, perFamily] : {Spelling{House, "consumerHouse", "house"},
                                                    {Hospital, "consumerHospital", "hospital"},
                                                    {School, "consumerSchool", "school"},
                                                    {Industry, "consumerIndustry", "industry"},
                                                    {Hotel, "consumerHotel", "hotel"},
                                                    {AmusementPark, "consumerPark", ""},
                                                    {Mine, "consumerMine", ""}}) {
    reader.TakeLevels(family, perLevel, "PowerNeedEachSecond",
                      &BuildingTuning::powerNeedEachSecond);
    // The park and the mine have no such loss to read, so theirs stays 0.
    if (perFamily.empty()) continue;
    reader.Of(family).noPowerGameMoneyLoss = reader.Take(perFamily + "NoPowerGameMoneyLoss");
  }
}

void ReadGeneral(TuningReader& reader) {
  for (const auto& [name, field] :
       {std::pair{"defaultCoalStock", &GameDataMisc::defaultCoalStock},
        {"defaultGameMoney", &GameDataMisc::defaultGameMoney},
        {"defaultSpecialKeys", &GameDataMisc::defaultSpecialKeys},
        {"defaultEarnedMoney", &GameDataMisc::defaultEarnedMoney},
        {"defaultRankPoints", &GameDataMisc::defaultRankPoints},
        {"defaultWorkersStock", &GameDataMisc::defaultWorkersStock},
        {"defaultBuildingMaterialStock", &GameDataMisc::defaultBuildingMaterialStock},
        {"treesCleaningCostGameMoney", &GameDataMisc::treesCleaningCostGameMoney},
        {"treesCleaningCostKeys", &GameDataMisc::treesCleaningCostKeys}}) {
    reader.table.*field = reader.Take(name);
  }
  // Each rank asks for more points than the one below it.
  Range range;
  // With 100 for rank 1, rank 2 needs at least 101. The names count from 1 and the array from 0.
  for (std::size_t rank = 1; rank <= reader.table.rankPointsReq.size(); ++rank) {
    const int threshold = reader.Take(fmt::format("rank{}RankPointsReq", rank), range);
    reader.table.rankPointsReq.at(rank - 1) = threshold;
    range.lowest = std::int64_t{threshold} + 1;
  }
}

}  // namespace

const GameDataMisc& GameDataMisc::Get() {
  // If parsing throws, the static stays uninitialised and the next call tries again.
  static const GameDataMisc table = Parse(ReadContentFile("tuning.json"), "tuning.json");
  return table;
}

GameDataMisc GameDataMisc::Parse(std::string_view text, std::string_view source) {
  TuningReader reader(text, source);
  ReadGeneral(reader);
  ReadSupplyChain(reader);
  ReadWarehouses(reader);
  ReadConsumers(reader);
  reader.RejectLeftovers();
  return reader.table;
}

}  // namespace gridwright
