/*
 * Opens a payment offer or the action menu over a block, closing whichever was open before. Both
 * ways in give up while a picker waits, and opening the menu also stops, with the old canvas left
 * in place, if the building's chain is upgrading.
 */
#include "interface/canvases/block_canvases.h"

#include "interface/canvases/duo_canvas.h"
#include "interface/canvases/gmsk_canvas.h"
#include "interface/canvases/object_pool_new.h"
#include "interface/jobs/job_runner.h"
#include "interface/messages/dialogue_box_handler.h"
#include "network/picker/warehouse_picker.h"
#include "state/buildings/building_data.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {

void InstantiateGmskCanvas(IndividualBlock& block, BuildingType selected) {
  InstantiateGmskCanvas(block.thisBlockData.isTrees ? Job::ClearTrees(block)
                                                    : Job::Build(block, selected));
}

void InstantiateGmskCanvas(const Job& job) {
  if (IsPickerOpen()) return;
  // Closing comes before asking the pool, since an open offer goes back there and can be lent
  // again at once. With all 21 out and one of them merely open, the request still succeeds.
  DeleteExistingCanvasIfAny();
  SceneObject* const canvas =
      Find<ObjectPoolNew>().GetPooledObject(PooledObjects::GmskCanvas, *job.block);
  if (canvas == nullptr) {
    ShowMessage("All your crews are at work. Try again when a job is done.");
    return;
  }
  canvas->Get<GmskCanvas>().Offer(job);
}

void InstantiateDuoCanavs(IndividualBlock& block) {
  const BuildingData* const building = block.NetworkBuilding();
  if (building == nullptr || IsPickerOpen()) return;
  if (LiveProcessDataChecker::Get().IsUpgrading(building->sequenceOfBuilding)) {
    ReportRefusal(Refusal::ChainUpgrading);
    return;
  }
  DeleteExistingCanvasIfAny();
  const Template& menu = Find<ObjectPoolNew>().actionMenuTemplate;
  Spawn(menu, block.Object()).SetName(menu.name + block.Object().Name());
}

void DeleteExistingCanvasIfAny() {
  for (DuoCanvas* menu : FindAll<DuoCanvas>()) menu->Object().Discard();
  for (GmskCanvas* canvas : FindAll<GmskCanvas>()) {
    // A canvas hidden over a running job is not open, and must stay under its block until that job
    // ends.
    if (canvas->IsOpen()) canvas->ReturnToPool();
  }
}

bool IsPickerOpen() { return TryFind<WarehouseListCanvasScript>() != nullptr; }

}  // namespace gridwright
