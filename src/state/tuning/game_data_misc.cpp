#include "state/tuning/game_data_misc.h"

#include <fmt/core.h>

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

// Takes values out of the file, so that whatever is left at the end is a misspelt name.
class TuningReader {
 public:
  TuningReader(std::string_view text, std::string_view source) : source(source) {
    try {
      values = nlohmann::json::parse(text, nullptr, true, true).get<nlohmann::json::object_t>();
    } catch (const nlohmann::json::exception& error) {
      RejectContent(source, error.what());
    }
  }

  int Take(const std::string& name, int highest = std::numeric_limits<int>::max()) {
    const auto entry = values.extract(name);
    if (entry.empty()) RejectContent(source, name + " is missing");
    const nlohmann::json& value = entry.mapped();
    if (!value.is_number_unsigned() || value.get<double>() > highest) {
      RejectContent(source, fmt::format("{} must be a whole number from 0 to {}", name, highest));
    }
    return value.get<int>();
  }

  // "<stem>L<level><quantity>" for each level of the family.
  void TakeLevels(BuildingFamily family, std::string_view stem, std::string_view quantity,
                  int BuildingTuning::* field) {
    for (int level = 1; level <= HighestLevel(family); ++level) {
      table.buildings.at(static_cast<std::size_t>(TypeOf(family, level))).*field =
          Take(fmt::format("{}L{}{}", stem, level, quantity));
    }
  }

  FamilyTuning& Of(BuildingFamily family) {
    return table.families.at(static_cast<std::size_t>(family));
  }

  void RejectLeftovers() const {
    if (!values.empty()) RejectContent(source, values.begin()->first + " is not a tuning value");
  }

  GameDataMisc table;

 private:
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
  reader.Of(family).waitTime = reader.Take(perFamily + "_L1_WaitTime", longestWait);
}

void ReadSupplyChain(TuningReader& reader) {
  for (const Spelling& names : {Spelling{PowerStation, "powerStation", "powerStation"},
                                {SubStation, "subStation", "subStation"},
                                {PowerLine, "powerLine", "powerLine"},
                                {ConsumerStation, "consumerStation", "consumerStation"}}) {
    ReadBuildable(reader, names);
    FamilyTuning& family = reader.Of(names.family);
    family.deleteRankPointDelete = reader.Take(names.perFamily + "_L1_Delete_RankPoint_Delete");
    if (names.family == ConsumerStation) continue;
    family.unhealthyRankPointDelete =
        reader.Take(names.perFamily + "_L1_Unhealthy_RankPoint_Delete");
  }

  for (const auto& [quantity, field] :
       {std::pair{"InitialCapacity", &BuildingTuning::initialCapacity},
        {"InitialGenerationCapacity", &BuildingTuning::initialGenerationCapacity},
        {"CoalNeed", &BuildingTuning::coalNeed}}) {
    reader.TakeLevels(PowerStation, "powerStation", quantity, field);
  }
  reader.Of(PowerStation).overloadRankPointDelete =
      reader.Take("powerStation_L1_Overload_RankPoint_Delete");
}

void ReadWarehouses(TuningReader& reader) {
  using Tuning = BuildingTuning;
  ReadBuildable(reader, {WareHouse, "warehouse", "warehouse"});
  for (const auto& [quantity, field] :
       {std::pair{"InitialCapacity", &Tuning::initialCapacity},
        {"MaximumCapacity", &Tuning::maximumCapacity},
        {"CapacityUpgradeGameMoneyMultiplier", &Tuning::capacityUpgradeGameMoneyMultiplier},
        {"CapacityUpgradeKeysMultiplier", &Tuning::capacityUpgradeKeysMultiplier},
        {"StockUpgradeGameMoneyMultiplier", &Tuning::stockUpgradeGameMoneyMultiplier},
        {"StockUpgradeKeysMultiplier", &Tuning::stockUpgradeKeysMultiplier}}) {
    reader.TakeLevels(WareHouse, "warehouse", quantity, field);
  }
  reader.table.warehouseUpgradationDifference = reader.Take("warehouseUpgradationDifference");
}

void ReadConsumers(TuningReader& reader) {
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

  for (const auto& [family, perLevel, perFamily] : {Spelling{House, "consumerHouse", "house"},
                                                    {Hospital, "consumerHospital", "hospital"},
                                                    {School, "consumerSchool", "school"},
                                                    {Industry, "consumerIndustry", "industry"},
                                                    {Hotel, "consumerHotel", "hotel"},
                                                    {AmusementPark, "consumerPark", ""},
                                                    {Mine, "consumerMine", ""}}) {
    reader.TakeLevels(family, perLevel, "PowerNeedEachSecond",
                      &BuildingTuning::powerNeedEachSecond);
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
  int rank = 0;
  for (int& threshold : reader.table.rankPointsReq) {
    threshold = reader.Take(fmt::format("rank{}RankPointsReq", ++rank));
  }
}

}  // namespace

const GameDataMisc& GameDataMisc::Get() {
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
