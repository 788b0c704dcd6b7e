#include "flow/reload/settle_saved_maps.h"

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
  CoordinateMap<Value> kept;
  for (const auto& [key, value] : map) {
    const IndividualBlock* const block = BlockAt(key);
    if (block != nullptr && isKept(block->thisBlockData)) kept.Set(key, value);
  }
  map = std::move(kept);
}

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
  for (const auto* consumer : FindAll<ConsumerBuildingData>()) {
    consumers.Set(Vector2Serialized::Of(BlockOf(consumer->Object())->Coordinates()),
                  static_cast<int>(consumer->typeOfThisConsumer));
  }
}

void SettleBlocks(GameobjectSequenceData& registry) {
  BlockMap& records = registry.dictOfGameobjectBlockData;
  for (const auto& [chain, members] : registry.dictOfGameobject) {
    for (const auto& member : members) {
      records.Set(Vector2Serialized::Of(member->GetBlock().Coordinates()), {});
    }
  }
  KeepWhere(records, [](const Block&) { return true; });
  for (auto& [key, record] : records) record = BlockToSave(BlockAt(key)->thisBlockData);
}

}  // namespace

void SettleSavedMaps() {
  auto& registry = Find<GameobjectSequenceData>();
  auto& health = Find<BuildingHealthData>();
  auto& stock = Find<WareHouseData>();
  SettleChains(registry);
  SettleConsumers(registry);
  SettleBlocks(registry);
  KeepWhere(health.dictBuildingHealthVec2Ser, [](const Block& block) { return block.isOccupied; });
  KeepWhere(stock.indivWareHouseDataDict,
            [](const Block& block) { return block.hasWarehouse || block.hasPowerStation; });

  registry.OnDataChangedBlockDict.Raise();
  registry.OnDataChangedConsumerDict.Raise();
  health.OnDataChangedHealthDict.Raise();
  stock.OnWareHouseDataChanged.Raise();
}

}  // namespace gridwright
