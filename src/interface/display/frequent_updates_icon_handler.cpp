/*
 * Answers the canvas's pulse requests with one short scaling routine for each resource, so
 * different icons can pulse at the same time.
 */
#include "interface/display/frequent_updates_icon_handler.h"

#include "interface/display/live_update_canvas.h"

namespace gridwright {
namespace {

constexpr float pulseScale = 1.3F;
constexpr double pulseSeconds = 0.25;

Routine Pulse(Handle<SceneObject> icon) {
  icon->SetLocalScale(Vec3(pulseScale));
  co_await Seconds(pulseSeconds);
  icon->SetLocalScale(Vec3(1));
}

}  // namespace

void FrequentUpdatesIconHandler::SetUp() {
  Object().Get<LiveUpdateCanvas>().OnPulseWanted.Subscribe(
      *this, [this](Resource resource) { FireHighlighterCoroutine(resource); });
}

void FrequentUpdatesIconHandler::FireHighlighterCoroutine(Resource caller) {
  // A change during a running pulse is absorbed by it, so rapid changes do not keep the icon
  // enlarged.
  if (caller == Resource::Workers || pulses[caller].IsRunning()) return;
  pulses[caller] = Run(Pulse(Object().Get<LiveUpdateCanvas>().ViewOf(caller).icon->Object()));
}

}  // namespace gridwright
