#include "flow/reload/saved_town.h"

#include <set>

#include "construction/placement/block_marks.h"
#include "platform/core/log.h"

namespace gridwright {
namespace {

void AddConsumers(std::vector<SavedBuilding>& town, ConsumerMap consumers, const BlockMap& blocks) {
  for (const auto& [key, record] : blocks) {
    if (record.ToBlock().isConsumer && !consumers.Contains(key)) {
      consumers.Set(key, static_cast<int>(BuildingType::ConsumerIndustryL1));
    }
  }
  for (const auto& [key, number] : consumers) {
    const auto type = BuildingTypeFromNumber(number);
    const bool isSound = type && IsConsumerBuilding(*type);
    town.push_back({key.Cell(), isSound ? *type : BuildingType::ConsumerIndustryL1});
  }
}

std::optional<SavedBuilding> ChainMember(const std::string& name, int chain,
                                         const BlockMap& blocks) {
  const auto cell = CoordinateFromName(name);
  const BuildingFamily family = FamilyFromName(name);
  if (!cell || !IsNetworkBuilding(TypeOf(family, 1))) return std::nullopt;

  SavedBuilding member{*cell, TypeOf(family, 1), chain};
  const BlockToSave* const record = blocks.Find(Vector2Serialized::Of(*cell));
  if (record != nullptr && FamilyOf(record->typeOfBuilding) == family) {
    member.type = record->typeOfBuilding;
    member.predecessor = RecordedPredecessor(record->ToBlock());
  }
  return member;
}

}  // namespace

std::vector<SavedBuilding> SavedBuildings(const ChainNamesMap& chains, const BlockMap& blocks,
                                          const ConsumerMap& consumers) {
  std::vector<SavedBuilding> town;
  AddConsumers(town, consumers, blocks);

  std::set<GridCoordinate> listed;
  for (const auto& [chain, names] : chains) {
    for (const std::string& name : names) {
      const auto member = ChainMember(name, chain, blocks);
      if (member && listed.insert(member->cell).second) {
        town.push_back(*member);
      } else {
        LogWarning("Skipped \"{}\" in the saved chain {}", name, chain);
      }
    }
  }

  for (const auto& [key, record] : blocks) {
    if (!IsNetworkBuilding(record.typeOfBuilding) || listed.contains(key.Cell())) continue;
    town.push_back(
        {key.Cell(), record.typeOfBuilding, std::nullopt, RecordedPredecessor(record.ToBlock())});
  }
  return town;
}

}  // namespace gridwright
