/*
 * Brings the saved maps into line with the standing town. What they say of unrebuilt buildings is
 * copied out first, since the later steps clear or filter it. The chain and consumer maps are then
 * written afresh from the live objects, whereas the block, health and stock maps keep those
 * entries that still fit their blocks. Change events are raised last, when the maps agree with one
 * another.
 */
#include "flow/reload/settle_saved_maps.h"

#include <algorithm>

#include "network/consumers/consumer_building_data.h"
#include "state/blocks/grid.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/stores/building_health_data.h"
#include "state/stores/warehouse_data.h"

namespace gridwright {
namespace {

IndividualBlock* BlockAt(Vector2Serialized key) { return Find<Grid>().BlockAt(key.Cell()); }

template <class Value, class Test>
void KeepWhere(CoordinateMap<Value>& map, Test isKept) {
  // Collects the survivors in a new map, so that nothing is erased during the iteration. An entry
  // whose cell is off the grid is dropped without asking the test.
  CoordinateMap<Value> kept;
  for (const auto& [key, value] : map) {
    const IndividualBlock* const block = BlockAt(key);
    if (block != nullptr && isKept(block->thisBlockData)) kept.Set(key, value);
  }
  map = std::move(kept);
}

// A chain without standing members gets no entry, because the entry is created by its first name.
void SettleChains(GameobjectSequenceData& registry) {
  registry.dictOfGameobjectCoordinates.Clear();
  for (const auto& [chain, members] : registry.dictOfGameobject) {
    for (const auto& member : members) {
      registry.dictOfGameobjectCoordinates[chain].push_back(member->Object().Name());
    }
  }
}

void SettleConsumers(GameobjectSequenceData& registry) {
  ConsumerMap& consumers = registry.dictOfGameobjectForConsumersWithBuildingTypeEnumAsValue;
  consumers.Clear();
  // Takes in the industries that were guessed and then built, so the next launch finds them in the
  // map.
  for (const auto* consumer : FindAll<ConsumerBuildingData>()) {
    consumers.Set(Vector2Serialized::Of(BlockOf(consumer->Object())->Coordinates()),
                  static_cast<int>(consumer->typeOfThisConsumer));
  }
}

template <class Value>
std::optional<Value> Copy(const CoordinateMap<Value>& map, Vector2Serialized key) {
  const Value* const value = map.Find(key);
  return value != nullptr ? std::optional(*value) : std::nullopt;
}

// The building must have a chain, which the caller checks.
UnrebuiltBuilding::Listing ListingOf(const SavedBuilding& building, const ChainNamesMap& chains) {
  UnrebuiltBuilding::Listing listing{*building.chain, BuildingName(building.type, building.cell)};
  if (const auto* names = chains.Find(listing.chain)) {
    const auto found = std::ranges::find(*names, listing.name);
    // From a list of W, A, B, the listing of B notes A as the name before it. W has none before
    // it, and neither has a name that is not in the list. In an empty list the first comparison
    // already fails.
    if (found != names->begin() && found != names->end()) listing.after = *(found - 1);
  }
  return listing;
}

// Before the maps are settled, while they still hold all that was saved.
void KeepApart(const std::vector<SavedBuilding>& unrebuilt, GameobjectSequenceData& registry) {
  const HealthMap& health = Find<BuildingHealthData>().dictBuildingHealthVec2Ser;
  const StockMap& stock = Find<WareHouseData>().indivWareHouseDataDict;
  for (const SavedBuilding& building : unrebuilt) {
    UnrebuiltBuilding kept{.key = Vector2Serialized::Of(building.cell), .type = building.type};
    if (building.chain) {
      kept.listing = ListingOf(building, registry.dictOfGameobjectCoordinates);
      // Noted only for a chain of which some building still stands.
      if (!registry.GetGameobjectSeriesUsingSequence(*building.chain).empty()) {
        registry.unrebuilt.NoteStanding(*building.chain);
      }
    }
    if (IsConsumerBuilding(building.type)) {
      // Keeps the number as it was saved, even where an industry was tried in place of a number
      // that made no sense.
      kept.consumer =
          Copy(registry.dictOfGameobjectForConsumersWithBuildingTypeEnumAsValue, kept.key);
      // A guess that failed leaves nothing to keep.
      if (!kept.consumer) continue;
    } else {
      kept.record = Copy(registry.dictOfGameobjectBlockData, kept.key);
      kept.health = Copy(health, kept.key);
      kept.stock = Copy(stock, kept.key);
    }
    registry.unrebuilt.Keep(std::move(kept));
  }
}

void SettleBlocks(GameobjectSequenceData& registry) {
  BlockMap& records = registry.dictOfGameobjectBlockData;
  for (const auto& [chain, members] : registry.dictOfGameobject) {
    for (const auto& member : members) {
      // Gives a standing building whose record was lost an empty one, which the last loop fills in
      // along with the rest.
      records.Set(Vector2Serialized::Of(member->GetBlock().Coordinates()), {});
    }
  }
  // Removes the cells off the grid, because the next loop uses the block without a null check.
  KeepWhere(records, [](const Block&) { return true; });
  for (auto& [key, record] : records) record = BlockToSave(BlockAt(key)->thisBlockData);
}

}  // namespace

void SettleSavedMaps(const std::vector<SavedBuilding>& unrebuilt) {
  auto& registry = Find<GameobjectSequenceData>();
  auto& health = Find<BuildingHealthData>();
  auto& stock = Find<WareHouseData>();
  KeepApart(unrebuilt, registry);
  SettleChains(registry);
  SettleConsumers(registry);
  SettleBlocks(registry);
  // The tests read the live blocks, so health and stock survive only where the rebuilt town has a
  // use for them.
  KeepWhere(health.dictBuildingHealthVec2Ser, [](const Block& block) { return block.isOccupied; });
  KeepWhere(stock.indivWareHouseDataDict,
            [](const Block& block) { return block.hasWarehouse || block.hasPowerStation; });
  // What was kept apart is in the live maps no more, unless a network building stands there after
  // all, such as a consumer station beside an unrebuilt consumer building.
  for (const SavedBuilding& building : unrebuilt) {
    const IndividualBlock* const block = Find<Grid>().BlockAt(building.cell);
    // A consumer building has no entry of its own in these three maps, and what is under its cell
    // may belong to its station.
    if (IsConsumerBuilding(building.type) || (block != nullptr && block->NetworkBuilding())) {
      continue;
    }
    const auto key = Vector2Serialized::Of(building.cell);
    // SettleBlocks keeps a record for any block on the grid that had one, even if it now stands
    // empty, so this one has to be erased by name.
    registry.dictOfGameobjectBlockData.Erase(key);
    health.dictBuildingHealthVec2Ser.Erase(key);
    stock.indivWareHouseDataDict.Erase(key);
  }

  registry.OnDataChangedBlockDict.Raise();
  registry.OnDataChangedConsumerDict.Raise();
  health.OnDataChangedHealthDict.Raise();
  stock.OnWareHouseDataChanged.Raise();
}

}  // namespace gridwright
