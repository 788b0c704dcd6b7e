#include "flow/reload/settle_saved_maps.h"

#include "network/consumers/consumer_building_data.h"
#include "state/blocks/grid.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/stores/building_health_data.h"
#include "state/stores/warehouse_data.h"

namespace gridwright {
namespace {

IndividualBlock* BlockAt(Vector2Serialized key) {
  return Find<Grid>().BlockAt({key.GridX(), key.GridY()});
}

template <class Value, class Test>
void KeepWhere(CoordinateMap<Value>& map, Test isKept) {
  CoordinateMap<Value> kept;
  for (const auto& [key, value] : map) {
    const IndividualBlock* const block = BlockAt(key);
    if (block != nullptr && isKept(block->thisBlockData)) kept.Set(key, value);
  }
  map = std::move(kept);
}

Block WithCountdown(Block record, const Block& saved) {
  record.isTimerActive = true;
  record.instWaitTimer = saved.instWaitTimer;
  record.waitingBuildingType = saved.waitingBuildingType;
  if (saved.waitingBuildingType != BuildingType::Null) {
    record.parentWaitWarehouse_X = saved.parentWaitWarehouse_X;
    record.parentWaitWarehouse_Y = saved.parentWaitWarehouse_Y;
  }
  return record;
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

void SettleBlocks(GameobjectSequenceData& registry, const BlockMap& savedBlocks) {
  BlockMap& records = registry.dictOfGameobjectBlockData;
  for (const auto& [chain, members] : registry.dictOfGameobject) {
    for (const auto& member : members) {
      records.Set(Vector2Serialized::Of(member->GetBlock().Coordinates()), {});
    }
  }
  KeepWhere(records, [](const Block&) { return true; });
  for (auto& [key, record] : records) {
    const Block& live = BlockAt(key)->thisBlockData;
    const BlockToSave* const saved = savedBlocks.Find(key);
    const Block before = saved != nullptr ? saved->ToBlock() : Block{};
    record = BlockToSave(before.isTimerActive ? WithCountdown(live, before) : live);
  }
}

}  // namespace

void SettleSavedMaps(const BlockMap& savedBlocks) {
  auto& registry = Find<GameobjectSequenceData>();
  auto& health = Find<BuildingHealthData>();
  auto& stock = Find<WareHouseData>();
  SettleChains(registry);
  SettleConsumers(registry);
  SettleBlocks(registry, savedBlocks);
  KeepWhere(health.dictBuildingHealthVec2Ser, [](const Block& block) { return block.isOccupied; });
  KeepWhere(stock.indivWareHouseDataDict,
            [](const Block& block) { return block.hasWarehouse || block.hasPowerStation; });

  registry.OnDataChangedBlockDict.Raise();
  registry.OnDataChangedConsumerDict.Raise();
  health.OnDataChangedHealthDict.Raise();
  stock.OnWareHouseDataChanged.Raise();
}

}  // namespace gridwright
