/*
 * An upgrade is settled at once in the records and then shown building by building. The order is
 * checked, paid for, reserved and saved without a pause, and RebuildOneByOne then replaces the
 * buildings and ends the reservation. The shared isSequenceUpgradingDict holds the reserved
 * chains, while chainsBeingRebuilt holds those whose rebuilding has begun. That tells a second
 * order for the same upgrade from the first order for a chain reserved earlier.
 */
#include "construction/upgrade/building_upgrade.h"

#include "construction/payment.h"
#include "construction/placement/block_marks.h"
#include "construction/placement/objects_instantiator.h"
#include "construction/work_in_progress.h"
#include "network/health/health_building.h"
#include "network/stock/stock_holder.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/economy/price_list.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

// Another job may have added to a supply chain between its pricing and its reservation.
bool IsUnderpriced(const UpgradeOrder& order) {
  if (order.supplier == nullptr || !IsCharged(order.pay)) return false;
  const PriceList& prices = PriceListFor(order.pay);
  std::int64_t price = 0;
  for (const auto& member : MembersOf(order.chain)) {
    price += prices.GetCostForBuildingInstantiationUpgrade(member->typeOfBuilding);
  }
  // If three buildings at 100 were priced at 300 and a fourth has joined, the sum is now 400, and
  // 300 < 400 refuses the order. A price above the sum passes.
  return order.price < price;
}

// Takes both the price and the material, or neither.
Refusal PayFor(const UpgradeOrder& order) {
  if (IsUnderpriced(order)) return Refusal::ChainChanged;
  // The stock is checked before the charge, so that money is never taken for an upgrade that lacks
  // material.
  if (order.supplier != nullptr &&
      !order.supplier->IfSufficientCurrentBalanceAvailable(order.material)) {
    return Refusal::NotEnoughMaterial;
  }
  if (!TryToCharge(order.pay, order.price)) return ShortOf(order.pay);
  if (order.supplier != nullptr) order.supplier->SubFromCurrentStockProperty(order.material);
  return Refusal::None;
}

// From here on a launch would bring the chain back upgraded, however far the rebuilding has come.
void SaveAsUpgraded(int chain) {
  for (const auto& member : MembersOf(chain)) {
    Block& record = member->GetBlock().thisBlockData;
    // Only the record moves up here. The building keeps its old type, from which RebuildOneByOne
    // later derives the same new one.
    record.buildingType = UpgradedType(member->typeOfBuilding);
    if (!RecordedPredecessor(record))
      record.parentWaitWarehouse_X = record.parentWaitWarehouse_Y = 0;
    Find<GameobjectSequenceData>().AddDataToDictOfGameobjectBlockDataDict(record);
    member->Object().Get<HealthBuilding>().SetHealth(HealthBuilding::defaultHealth);
  }
}

}  // namespace

Refusal BuildingUpgrade::CheckUpgrade(int chain) {
  const Chain& members = MembersOf(chain);
  for (const auto& member : members) {
    if (const Refusal refusal = CheckIdle(*member); refusal != Refusal::None) return refusal;
  }
  return members.empty() ? Refusal::NoBuilding : Refusal::None;
}

void BuildingUpgrade::ToggleIsBUsysStatus(int chain, bool isBusy) {
  for (const auto& member : MembersOf(chain)) member->GetBlock().thisBlockData.isBusy = isBusy;
  std::set<int>& upgrading = LiveProcessDataChecker::Get().isSequenceUpgradingDict;
  if (isBusy) {
    upgrading.insert(chain);
  } else {
    upgrading.erase(chain);
  }
}

Refusal BuildingUpgrade::CallEnumeratorForUpgradingAllGameObjectsOfSequence(
    const UpgradeOrder& order) {
  // Returns before the reservation is touched, because it belongs to the rebuilding under way.
  if (chainsBeingRebuilt.contains(order.chain)) return Refusal::ChainUpgrading;
  // A chain reserved beforehand skips the check, which would refuse it for its own reservation.
  if (!LiveProcessDataChecker::Get().IsUpgrading(order.chain)) {
    if (const Refusal refusal = CheckUpgrade(order.chain); refusal != Refusal::None) return refusal;
  }
  const Refusal refusal = PayFor(order);
  ToggleIsBUsysStatus(order.chain, refusal == Refusal::None);
  if (refusal != Refusal::None) return refusal;

  SaveAsUpgraded(order.chain);
  Run(RebuildOneByOne(order.chain, order.pay));
  return Refusal::None;
}

Routine BuildingUpgrade::RebuildOneByOne(int chain, Pay pay) {
  chainsBeingRebuilt.insert(chain);
  // A copy, so that the loop does not walk the live chain while buildings are replaced and time
  // passes.
  const Chain members = MembersOf(chain);
  for (const auto& member : members) {
    // The old building has worn on while it waited, and its successor inherits the saved health.
    member->Object().Get<HealthBuilding>().SetHealth(HealthBuilding::defaultHealth);
    Find<ObjectsInstantiator>().Replace(*member, UpgradedType(member->typeOfBuilding), pay);
    // The wait follows the last building too: at 1 second, a chain of three stays reserved for
    // about three seconds. A lone building does not wait.
    if (members.size() > 1) co_await Seconds(waitingTimeForUpgradation);
  }
  chainsBeingRebuilt.erase(chain);
  ToggleIsBUsysStatus(chain, false);
}

}  // namespace gridwright
