#include "flow/reload/fast_instantiate_on_reload.h"

#include "construction/placement/objects_instantiator.h"
#include "construction/placement/placement_rules.h"
#include "network/health/health_building.h"
#include "network/stock/stock_holder.h"
#include "state/blocks/grid.h"
#include "state/buildings/building_data.h"
#include "state/stores/building_health_data.h"
#include "state/stores/warehouse_data.h"

namespace gridwright {
namespace {

bool HangsFromAnother(BuildingType type) {
  const BuildingFamily family = FamilyOf(type);
  return family == BuildingFamily::SubStation || family == BuildingFamily::PowerLine ||
         family == BuildingFamily::ConsumerStation;
}

// With sound files there is one candidate, or the record names the right one. Otherwise the newest
// is the best guess, since a line is mostly built from one end to the other.
IndividualBlock* SavedPredecessor(const IndividualBlock& block, const SavedBuilding& saved) {
  const BuildingData* newest = nullptr;
  for (IndividualBlock* neighbour : block.EdgeNeighbours()) {
    if (!CanHangFrom(saved.type, *neighbour)) continue;
    const BuildingData* const candidate = neighbour->NetworkBuilding();
    if (saved.chain && candidate->sequenceOfBuilding != *saved.chain) continue;
    if (neighbour->Coordinates() == saved.predecessor) return neighbour;
    // Without the chain lists the order is lost too, and the right one may be yet to come.
    if (saved.predecessor && !saved.chain) continue;
    if (newest == nullptr || candidate->Serial() > newest->Serial()) newest = candidate;
  }
  return newest != nullptr ? &newest->GetBlock() : nullptr;
}

void RestoreHealthAndStock(SceneObject& building, const SavedBuilding& saved) {
  const auto key = Vector2Serialized::Of(saved.cell);
  if (FamilyOf(saved.type) == BuildingFamily::WareHouse) {
    const StockRecord* const stock = Find<WareHouseData>().indivWareHouseDataDict.Find(key);
    if (stock == nullptr) return;
    auto& holder = building.Get<IndividualWareHousePowerstationStatus>();
    if (stock->totalCapacity > 0) holder.totalCapacity = stock->totalCapacity;
    holder.currentStock = stock->currentStock;
  } else if (const auto* health = Find<BuildingHealthData>().dictBuildingHealthVec2Ser.Find(key)) {
    building.Get<HealthBuilding>().SetHealth(health->health);
  }
}

}  // namespace

bool BuildingInstantiationOnReload(const SavedBuilding& saved) {
  IndividualBlock* const block = Find<Grid>().BlockAt(saved.cell);
  if (block == nullptr) return false;
  IndividualBlock* const predecessor = SavedPredecessor(*block, saved);
  if (predecessor == nullptr && HangsFromAnother(saved.type)) return false;

  const Placement placed = Find<ObjectsInstantiator>().Rebuild(
      {block, saved.type, Pay::Reload, saved.chain}, predecessor);
  if (placed && IsNetworkBuilding(saved.type)) RestoreHealthAndStock(*placed.building, saved);
  return static_cast<bool>(placed);
}

}  // namespace gridwright
