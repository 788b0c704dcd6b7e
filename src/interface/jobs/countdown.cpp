/*
 * Shows a job's remaining seconds over its block and keeps them in the block's record.
 * SaveCountdown and ClearCountdown change the record first and then hand it to
 * GameobjectSequenceData, so a new field has to be set before that call.
 */
#include "interface/jobs/countdown.h"

#include "platform/controls/widgets/label.h"
#include "platform/scene/scene.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/text/time_unit_converter.h"

namespace gridwright {

void Timer::Show(int seconds) const {
  const bool isBuilt = Object().GetAbove<IndividualBlock>().NetworkBuilding() != nullptr;
  Object().SetLocalPosition(isBuilt ? overBuilding : overSite);
  label->SetText(TimeUnitConverter::GetConvertedTime(seconds));
}

void SaveCountdown(const Job& job, int secondsLeft, std::optional<GridCoordinate> supplier) {
  Block& record = job.block->thisBlockData;
  record.isTimerActive = true;
  record.instWaitTimer = secondsLeft;
  // Upkeep waits for no building, and leaves the warehouse's two fields alone: a standing pole or
  // substation keeps its predecessor in them.
  if (job.kind == JobKind::Build || job.kind == JobKind::Upgrade) {
    // Without a supplier, default coordinates overwrite whatever an earlier job left in the
    // record.
    const GridCoordinate warehouse = supplier.value_or(GridCoordinate{});
    record.waitingBuildingType = job.type;
    record.parentWaitWarehouse_X = warehouse.x;
    record.parentWaitWarehouse_Y = warehouse.y;
  }
  Find<GameobjectSequenceData>().AddDataToDictOfGameobjectBlockDataDict(record);
}

void ClearCountdown(IndividualBlock& block) {
  Block& record = block.thisBlockData;
  // Jobs that never counted down, such as those paid with keys, leave here without touching
  // waitingBuildingType or handing the record on.
  if (!record.isTimerActive) return;
  record.isTimerActive = false;
  record.instWaitTimer = 0;
  record.waitingBuildingType = BuildingType::Null;
  Find<GameobjectSequenceData>().AddDataToDictOfGameobjectBlockDataDict(record);
}

}  // namespace gridwright
