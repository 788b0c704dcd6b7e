/*
 * Merges the saved maps into one ordered list for the rebuild. A building's family comes from its
 * name in a chain or from its block record, and the two are checked against each other. Cells that
 * the chains claim are remembered, so that the pass over the block records adds just the buildings
 * that no chain lists.
 */
#include "flow/reload/saved_town.h"

#include <algorithm>
#include <set>

#include "construction/placement/block_marks.h"
#include "platform/core/log.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

// A consumer building shares its block with nothing but its consumer station.
bool IsRecordedForAnother(Vector2Serialized key, const BlockMap& blocks) {
  // A missing record contradicts nothing. A power line's record on the consumer's block does, but
  // a consumer station's does not.
  const BlockToSave* const record = blocks.Find(key);
  return record != nullptr && IsNetworkBuilding(record->typeOfBuilding) &&
         FamilyOf(record->typeOfBuilding) != BuildingFamily::ConsumerStation;
}

// Consumer buildings come first, so that their stations find them; but one that the block's record
// contradicts comes last, so that a single wrong entry cannot take the place of a whole chain.
void AddConsumers(std::vector<SavedBuilding>& town, std::vector<SavedBuilding>& doubtful,
                  ConsumerMap consumers, const BlockMap& blocks) {
  // The consumer map is a copy, so an industry guessed here never enters the saved map. KeepApart
  // relies on that to tell a guess from a saved consumer.
  for (const auto& [key, record] : blocks) {
    if (record.ToBlock().isConsumer && !consumers.Contains(key) &&
        !IsRecordedForAnother(key, blocks)) {
      consumers.Set(key, static_cast<int>(BuildingType::ConsumerIndustryL1));
    }
  }
  for (const auto& [key, number] : consumers) {
    const auto type = BuildingTypeFromNumber(number);
    // A number that is no building type, or is one of another kind, becomes an industry and the
    // entry is not lost.
    const bool isSound = type && IsConsumerBuilding(*type);
    (IsRecordedForAnother(key, blocks) ? doubtful : town)
        .push_back({key.Cell(), isSound ? *type : BuildingType::ConsumerIndustryL1});
  }
}

// All of a chain is of one level, which shows in the capacity of its power station or warehouse.
int LevelByCapacity(const std::string& head, const StockMap& stocks) {
  const auto key = CoordinateFromBuildingName(head);
  const StockRecord* const stock = key ? stocks.Find(*key) : nullptr;
  const BuildingFamily family = FamilyFromName(head);
  int level = 1;
  // Climbs until a level can account for the saved capacity. If level 1 starts at 100 and has a
  // maximum of 200, a capacity of 199 gives level 1, but 200 goes on to level 2. Where the initial
  // capacity is itself 200, 200 still gives level 1. Without a stock record the answer is 1.
  for (; stock != nullptr && level < HighestLevel(family); ++level) {
    const BuildingTuning& tuning = GameDataMisc::Get().Of(TypeOf(family, level));
    if (stock->totalCapacity <= std::max(tuning.initialCapacity, tuning.maximumCapacity - 1)) break;
  }
  return level;
}

std::optional<SavedBuilding> ChainMember(const std::string& name, int chain, int likelyLevel,
                                         const BlockMap& blocks) {
  const auto cell = CoordinateFromName(name);
  const BuildingFamily family = FamilyFromName(name);
  if (!cell || !IsNetworkBuilding(TypeOf(family, 1))) return std::nullopt;

  SavedBuilding member{*cell, TypeOf(family, likelyLevel), chain};
  const BlockToSave* const record = blocks.Find(Vector2Serialized::Of(*cell));
  // A record of another family is ignored: the member then keeps the family in its name, the
  // likely level and no predecessor.
  if (record != nullptr && FamilyOf(record->typeOfBuilding) == family) {
    member.type = record->typeOfBuilding;
    member.predecessor = RecordedPredecessor(record->ToBlock());
  }
  return member;
}

}  // namespace

std::vector<SavedBuilding> SavedBuildings(const ChainNamesMap& chains, const BlockMap& blocks,
                                          const ConsumerMap& consumers, const StockMap& stocks) {
  std::vector<SavedBuilding> town;
  std::vector<SavedBuilding> doubtful;
  AddConsumers(town, doubtful, consumers, blocks);

  std::set<GridCoordinate> listed;
  for (const auto& [chain, names] : chains) {
    for (const std::string& name : names) {
      const auto member = ChainMember(name, chain, LevelByCapacity(names.front(), stocks), blocks);
      // The first mention of a cell wins; a second one, or a name that cannot be read, is skipped
      // with a warning.
      if (member && listed.insert(member->cell).second) {
        town.push_back(*member);
      } else {
        LogWarning("Skipped \"{}\" in the saved chain {}", name, chain);
      }
    }
  }

  // These come in the order of the map, so one may precede the building it hangs from. RebuildAll
  // makes up for that with further passes.
  for (const auto& [key, record] : blocks) {
    if (!IsNetworkBuilding(record.typeOfBuilding) || listed.contains(key.Cell())) continue;
    town.push_back(
        {key.Cell(), record.typeOfBuilding, std::nullopt, RecordedPredecessor(record.ToBlock())});
  }
  town.insert(town.end(), doubtful.begin(), doubtful.end());
  return town;
}

}  // namespace gridwright
