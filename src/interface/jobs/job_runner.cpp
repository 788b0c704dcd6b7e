/*
 * Runs one job at a time as nested routines: CarryOut for a new job, CatchUp for an interrupted
 * one. Both go through Work, unless no warehouse was chosen or no route was found, and finish in
 * End, which raises OnEnded. The routines share job, pay and warehouseSelected, so Begin or Hold
 * must set the job before one starts, and it must stay set until End. Dispatch repeats Check
 * because the town can change while the warehouse list is open.
 */
#include "interface/jobs/job_runner.h"

#include "construction/placement/objects_instantiator.h"
#include "construction/placement/placement_rules.h"
#include "construction/upgrade/building_upgrade.h"
#include "interface/canvases/object_pool_new.h"
#include "interface/jobs/countdown.h"
#include "interface/messages/dialogue_box_handler.h"
#include "interface/sound/audio_manager.h"
#include "network/health/health_building.h"
#include "network/picker/warehouse_picker.h"
#include "network/stock/stock_holder.h"
#include "network/vans/warehouse_garage.h"
#include "state/blocks/block_pre_processor.h"
#include "state/buildings/building_data.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

// A van that had arrived before the game was closed hurries back to its site.
constexpr double catchUpDelaySeconds = 1;
constexpr float catchUpSpeed = 20;
constexpr float speedAfterCatchingUp = 5;

}  // namespace

Refusal JobRunner::Check(const Job& job) {
  const IndividualBlock& block = *job.block;
  // The timer is tested as well, because a new warehouse counts down without ever being marked
  // busy by SetSiteBusy.
  if (block.thisBlockData.isBusy || block.thisBlockData.isTimerActive) return Refusal::Busy;
  if (job.kind == JobKind::ClearTrees) return Refusal::None;
  if (job.kind == JobKind::Build) return CheckSite(block, job.type).refusal;

  const BuildingData* const building = block.NetworkBuilding();
  // The block may have lost its building, or got another type, since the job was offered.
  if (building == nullptr || building->typeOfBuilding != job.type) return Refusal::NoBuilding;
  if (job.kind != JobKind::Upgrade) return Refusal::None;
  // The chain is priced afresh. A different sum means that it is no longer the chain the player
  // was shown, and the offered price no longer fits.
  if (Job::Upgrade(*job.block).moneyPrice != job.moneyPrice) return Refusal::ChainChanged;
  return BuildingUpgrade::CheckUpgrade(job.chain);
}

// Copies the job into the member first, since the routine reads it from there over many frames and
// never from the caller's reference.
void JobRunner::Begin(const Job& newJob, Pay newPay) {
  job = newJob;
  pay = newPay;
  Run(CarryOut());
}

Routine JobRunner::CarryOut() {
  if (job->NeedsVan()) {
    co_await HandleWarehouseListCanvasActivation();
    // Still null if the list was closed without a choice or Dispatch refused. The job then ends
    // with nothing charged and no site to free.
    if (warehouseSelected) co_await Work();
  } else {
    // A job with a van marks its site in Dispatch instead, so the site is not blocked while the
    // player looks through the list.
    SetSiteBusy(true);
    co_await Work();
  }
  End();
}

Routine JobRunner::HandleWarehouseListCanvasActivation() {
  SceneObject& site = job->block->Object();
  const Handle<SceneObject> window = Spawn(warehouseListCanvas, site, [&](SceneObject& object) {
    object.SetName("WarehouseList " + site.Name());
    auto& picker = object.Get<WarehouseListCanvasScript>();
    picker.requiredStock = job->material;
    picker.OnContinue.Subscribe(
        *this, [this](auto& warehouse, const Route& route) { Dispatch(warehouse, route); });
  });
  // The wait ends when the list's object is gone, whether or not a warehouse was chosen.
  co_await Until([&window] { return !window; });
}

void JobRunner::Dispatch(IndividualWareHousePowerstationStatus& warehouse, const Route& route) {
  // Other jobs may have ended while the player was choosing.
  if (const Refusal refusal = Check(*job); refusal != Refusal::None) {
    ReportRefusal(refusal);
    return;
  }
  // Set only after the check, because CarryOut takes a chosen warehouse as leave to start Work,
  // and before Garage(), which reaches the van through it.
  warehouseSelected = warehouse;
  SetSiteBusy(true);
  Garage().SendVehicle(route);
}

void JobRunner::Hold(const Job& interrupted, IndividualWareHousePowerstationStatus* warehouse) {
  job = interrupted;
  // Only jobs paid with money count down, so an interrupted countdown must have been one.
  pay = Pay::Money;
  warehouseSelected = warehouse;
  isCatchingUp = true;
  if (warehouse != nullptr) warehouse->SetIsWarehouseBusy(true);
  SetSiteBusy(true);
  // This also marks the timer as active, so Check answers Busy for a new warehouse's block, which
  // SetSiteBusy passes over.
  SaveSecondsLeft(job->seconds);
}

void JobRunner::Resume() { Run(CatchUp()); }

Routine JobRunner::CatchUp() {
  // Without a supplier there is no van to wait for, and the job goes straight on to Work.
  if (warehouseSelected) {
    co_await Seconds(catchUpDelaySeconds);
    PathFinder pathFinder;
    co_await pathFinder.FindRouteBetweenTwoBuildings(job->block,
                                                     BlockOf(warehouseSelected->Object()));
    if (!pathFinder.IsPathFound()) {
      // With no route the job is dropped uncharged. What Hold took is given back here, since Work
      // never runs, and before End, which forgets the job and the warehouse.
      warehouseSelected->SetIsWarehouseBusy(false);
      SetSiteBusy(false);
      ClearCountdown(*job->block);
      End();
      co_return;
    }
    // Set before the van leaves, so that the whole way to the site is fast. The way home is driven
    // at the lower speed set after the arrival.
    Garage().Van().speed = catchUpSpeed;
    Garage().SendVehicle(pathFinder.GetListOfPathBlocks());
    co_await Until([this] { return Garage().vehicleReachedDestination; });
    Garage().Van().speed = speedAfterCatchingUp;
  }
  isCatchingUp = false;
  co_await Work();
  End();
}

// From the site being marked busy to its being free again.
Routine JobRunner::Work() {
  if (warehouseSelected) co_await Until([this] { return Garage().vehicleReachedDestination; });
  // Keys skip the countdown, and clearing trees has none with either payment.
  if (pay == Pay::Money && job->kind != JobKind::ClearTrees) co_await HandleTimerDuration();

  // One frame, and so one commit, ends the countdown, charges and does the work.
  ClearCountdown(*job->block);
  // A refusal is only reported. The steps below still follow, so the van goes home and the site is
  // released.
  ReportRefusal(Complete());

  // The upgrader frees the chain's blocks itself, when the last building has changed.
  const bool isUpgrade = job->kind == JobKind::Upgrade;
  if (isUpgrade) {
    co_await Until([this] { return !LiveProcessDataChecker::Get().IsUpgrading(job->chain); });
  }
  if (warehouseSelected) {
    // Set once the work is done or refused. The warehouse must stay selected until the van is
    // back, because Garage() goes through it.
    Garage().Van().isVehiclePurposeFulfilled = true;
    co_await Until([this] { return Garage().vehicleCameBack; });
  }
  if (!isUpgrade) SetSiteBusy(false);
}

Routine JobRunner::HandleTimerDuration() {
  IndividualBlock& block = *job->block;
  auto& pool = Find<ObjectPoolNew>();
  // The pool has a countdown canvas for every payment canvas.
  const Handle<SceneObject> timerCanvas = pool.GetPooledObject(PooledObjects::TimerCanvas, block);
  Handle<SceneObject> scaffolding;
  // Only an empty block gets scaffolding; during an upgrade or upkeep the standing building
  // remains in view.
  if (block.Building() == nullptr) scaffolding = Spawn(buildingSite, block.Object());

  // A job of 3 seconds shows and saves 3, 2 and 1, one second apart, and then returns. With 0 the
  // loop is skipped. Saving at each step lets a resumed job go on from the last number shown.
  for (int secondsLeft = job->seconds; secondsLeft > 0; --secondsLeft) {
    timerCanvas->Get<Timer>().Show(secondsLeft);
    SaveSecondsLeft(secondsLeft);
    co_await Seconds(1);
  }

  if (scaffolding) scaffolding->Destroy();
  pool.ReturnPooledObject(PooledObjects::TimerCanvas, *timerCanvas);
}

// Does the work and takes the payment for it in one call, and returns the reason if either fails.
// Build alone leaves the switch, because its material has to be checked before the placement and
// taken after it.
Refusal JobRunner::Complete() {
  IndividualBlock& block = *job->block;
  switch (job->kind) {
    case JobKind::ClearTrees: {
      auto& ground = block.Object().Get<BlockPreProcessor>();
      pay == Pay::Keys ? ground.ClearTreesFast() : ground.ClearTreesSlow();
      return Refusal::None;
    }
    case JobKind::Repair:
    case JobKind::Maintain: {
      auto& health = block.NetworkBuilding()->Object().Get<HealthBuilding>();
      // A false result is reported as too small a balance in whichever currency was chosen.
      if (health.Repair(pay, job->kind == JobKind::Repair ? Upkeep::Repair : Upkeep::Maintenance)) {
        return Refusal::None;
      }
      return pay == Pay::Keys ? Refusal::NotEnoughKeys : Refusal::NotEnoughMoney;
    }
    case JobKind::Upgrade:
      return Find<BuildingUpgrade>().CallEnumeratorForUpgradingAllGameObjectsOfSequence(
          {job->chain, pay, job->Price(pay), warehouseSelected.Get(), job->material});
    case JobKind::Build:
      break;
  }

  // Checked when the van has arrived and not only when the warehouse was picked, as other jobs may
  // have used the stock since. With 40 needed and 30 left, nothing is placed.
  if (warehouseSelected && !warehouseSelected->IfSufficientCurrentBalanceAvailable(job->material)) {
    return Refusal::NotEnoughMaterial;
  }
  const Placement placed = Find<ObjectsInstantiator>().InstantiateObject({&block, job->type, pay});
  // Taken only after a successful placement, so a refused one leaves the stock as it was.
  if (placed && warehouseSelected) warehouseSelected->SubFromCurrentStockProperty(job->material);
  return placed.refusal;
}

// An upgrade marks its whole chain, any other job its own block. The same job must be set for both
// calls, or the second would free something else.
void JobRunner::SetSiteBusy(bool isBusy) {
  if (job->kind == JobKind::Upgrade) {
    BuildingUpgrade::ToggleIsBUsysStatus(job->chain, isBusy);
  } else if (job->kind != JobKind::Build || job->NeedsVan()) {
    // A new warehouse waits for no van, so its countdown alone holds its block.
    job->block->thisBlockData.isBusy = isBusy;
  }
}

void JobRunner::SaveSecondsLeft(int seconds) {
  SaveCountdown(*job, seconds,
                warehouseSelected ? std::optional(warehouseSelected->MyCoord()) : std::nullopt);
}

const IndividualWareHousePowerstationStatus* JobRunner::Supplier() const {
  return warehouseSelected.Get();
}

WarehouseGarage& JobRunner::Garage() const {
  return warehouseSelected->Object().Get<WarehouseGarage>();
}

void JobRunner::End() {
  // Worked out before the job and the warehouse are cleared below.
  const bool isSlowUpgrade = job->kind == JobKind::Upgrade && pay == Pay::Money;
  const Ending ending = isSlowUpgrade && warehouseSelected ? Ending::Silent : Ending::WithClick;
  warehouseSelected = nullptr;
  isCatchingUp = false;
  job.reset();
  // Raised last, so that a listener already finds CurrentJob and Supplier null.
  OnEnded.Raise(ending);
}

void ReportRefusal(Refusal refusal) {
  if (refusal == Refusal::None) return;
  ShowMessage(std::string(RefusalText(refusal)));
  PlaySound("Error");
}

}  // namespace gridwright
