/*
 * Carries interrupted jobs across the rebuild in two calls. The first copies the block records
 * whose timers were running; the second turns them into jobs, has a runner hold each one that can
 * go on, and starts a routine that resumes the runners in turn. A job that cannot go on has its
 * record replaced or deleted.
 */
#include "flow/replay/waiting_timers_handling_on_reload.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "interface/canvases/gmsk_canvas.h"
#include "interface/canvases/object_pool_new.h"
#include "interface/jobs/job_runner.h"
#include "network/stock/stock_holder.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "state/blocks/grid.h"
#include "state/chains/gameobject_sequence_data.h"

namespace gridwright {
namespace {

// The longest that one job keeps the next one waiting.
constexpr double patienceSeconds = 10;

// What stands on the block and the waiting type together decide the job. An empty block waiting
// for a power line is a build, and a building with no waiting type is upkeep. A power station
// waiting for its own present type is an upgrade. Other combinations give no job.
std::optional<Job> JobOf(IndividualBlock& block, BuildingType waitingType) {
  const BuildingData* const standing = block.NetworkBuilding();
  if (standing == nullptr) {
    if (waitingType == BuildingType::Null) return std::nullopt;
    return Job::Build(block, waitingType);
  }
  if (waitingType == BuildingType::Null) return Job::Upkeep(block);
  if (waitingType == standing->typeOfBuilding &&
      standing->Family() == BuildingFamily::PowerStation) {
    return Job::Upgrade(block);
  }
  return std::nullopt;
}

IndividualWareHousePowerstationStatus* FreeWarehouseAt(GridCoordinate cell) {
  const IndividualBlock* const block = Find<Grid>().BlockAt(cell);
  // The flag is checked first, because Building() is used without a null check.
  if (block == nullptr || !block->thisBlockData.hasWarehouse) return nullptr;
  auto& warehouse = block->Building()->Get<IndividualWareHousePowerstationStatus>();
  return warehouse.IfIsWarehouseBusy() ? nullptr : &warehouse;
}

// The runner that now holds the record's job, or null if the job cannot go on.
JobRunner* Hold(IndividualBlock& block, const Block& record) {
  std::optional<Job> job = JobOf(block, record.waitingBuildingType);
  if (!job || JobRunner::Check(*job) != Refusal::None) return nullptr;
  // The time left is kept between one second and the job's full length: of 30 seconds, 45 becomes
  // 30, 0 becomes 1 and 12 stays. The inner maximum keeps the upper bound from falling below the
  // lower one, which std::clamp requires.
  job->seconds = std::clamp(record.instWaitTimer, 1, std::max(job->seconds, 1));

  IndividualWareHousePowerstationStatus* warehouse = nullptr;
  // Settled before a canvas is fetched, so a job that lacks its warehouse takes none from the
  // pool.
  if (job->NeedsVan()) {
    warehouse = FreeWarehouseAt({record.parentWaitWarehouse_X, record.parentWaitWarehouse_Y});
    if (warehouse == nullptr) return nullptr;
  }

  SceneObject* const object =
      Find<ObjectPoolNew>().GetPooledObject(PooledObjects::GmskCanvas, block);
  if (object == nullptr) return nullptr;
  auto& canvas = object->Get<GmskCanvas>();
  canvas.Offer(*job);
  canvas.ManageCanvasVisibility(false);
  canvas.Runner().Hold(*job, warehouse);
  return &canvas.Runner();
}

}  // namespace

void WaitingTimersHandlingOnReload::GetDefaultBlockDataToDIct(const BlockMap& savedBlocks) {
  for (const auto& [coordinate, saved] : savedBlocks) {
    const Block record = saved.ToBlock();
    if (record.isTimerActive) interrupted.push_back(record);
  }
}

void WaitingTimersHandlingOnReload::HandleTimerOfBuildingsAndRepair() {
  auto& registry = Find<GameobjectSequenceData>();
  std::vector<Handle<JobRunner>> runners;
  // Empties the member as it takes the list, so a second call would not restore the same jobs
  // again.
  for (const Block& record : std::exchange(interrupted, {})) {
    IndividualBlock* const block = Find<Grid>().BlockAt(record.coordinates);
    JobRunner* const runner = block != nullptr ? Hold(*block, record) : nullptr;
    if (runner != nullptr) {
      runners.emplace_back(runner);
      continue;
    }
    LogInfo("The job on block {} cannot go on, and is dropped", BlockName(record.coordinates));
    if (block != nullptr) {
      // The live block's data replaces the saved record, so the dropped timer is not found again
      // on the next launch.
      registry.AddDataToDictOfGameobjectBlockDataDict(block->thisBlockData);
    } else {
      registry.DeleteIndieBlocks(record.coordinates);
    }
  }
  Run(ResumeInTurn(std::move(runners)));
}

// Takes the handles by value, because the routine goes on after its caller has returned.
Routine WaitingTimersHandlingOnReload::ResumeInTurn(std::vector<Handle<JobRunner>> runners) {
  for (const Handle<JobRunner>& runner : runners) {
    runner->Resume();
    const double deadline = Clock::Get().Now() + patienceSeconds;
    // One job still catching up holds back the next for ten seconds at most, so after two such
    // jobs the third starts after about twenty.
    co_await Until([&] { return !runner->IsCatchingUp() || Clock::Get().Now() > deadline; });
  }
}

}  // namespace gridwright
