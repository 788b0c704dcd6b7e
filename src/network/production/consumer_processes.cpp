/*
 * Switches the animation, the window material and the smoke together, so that a consumer building
 * looks either wholly at work or wholly idle.
 */
#include "network/production/consumer_processes.h"

#include "network/looks/building_appearance.h"
#include "platform/drawing/model_view.h"

namespace gridwright {

void ConsumerProcesses::ShowWork(Work work) const {
  const bool isRunning = work == Work::Running;
  model->Play(animation, isRunning ? 1 : 0);
  model->look.Slot(MaterialSlot::Window).material = isRunning ? lightGlowMaterial : glassMaterial;
  Object().Get<BuildingAppearance>().SetSmoking(isRunning);
}

}  // namespace gridwright
