/*
 * Decides whether a building is free, from its chain's upgrade, its block's flags and, if it has
 * one, its stock holder.
 */
#include "construction/work_in_progress.h"

#include "network/stock/stock_holder.h"
#include "state/buildings/building_data.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {

Refusal CheckIdle(const BuildingData& building) {
  // Asked first, because an upgrade also marks its blocks busy and would otherwise be reported as
  // Busy.
  if (LiveProcessDataChecker::Get().IsUpgrading(building.sequenceOfBuilding)) {
    return Refusal::ChainUpgrading;
  }
  const Block& record = building.GetBlock().thisBlockData;
  const auto* const stock = building.Object().Try<IndividualWareHousePowerstationStatus>();
  const bool isBusy =
      record.isBusy || record.isTimerActive || (stock != nullptr && stock->IfIsWarehouseBusy());
  return isBusy ? Refusal::Busy : Refusal::None;
}

}  // namespace gridwright
