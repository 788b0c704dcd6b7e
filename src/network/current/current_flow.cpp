/*
 * Switches one wire between a looping glow and the stopped colour; the glow routine is prepared at
 * the first start and reused after that.
 */
#include "network/current/current_flow.h"

#include "construction/wires/wire.h"
#include "network/looks/central_material_reference.h"
#include "platform/scene/scene.h"

namespace gridwright {
namespace {

constexpr double glowStepSeconds = 0.25;

}  // namespace

void CurrentFlow::StartCurrentFlow() {
  if (!hasGlowed) glow = Prepare(AnimateCurrentFlowGlow());
  hasGlowed = true;
  glow.Stop();
  glow.Resume();
  currentFlow = true;
}

void CurrentFlow::StopCurrentFlow() {
  // Without this test, a stop would also paint a span that current has never reached in the
  // stopped colour.
  if (!currentFlow) return;
  glow.Stop();
  Object().Get<Wire>().SetColour(Find<CentralMaterialReference>().stoppedWire);
  currentFlow = false;
}

Routine CurrentFlow::AnimateCurrentFlowGlow() {
  auto& wire = Object().Get<Wire>();
  const auto colours = Find<CentralMaterialReference>().liveWire;
  co_await Seconds(glowStepSeconds);
  for (;;) {
    for (const Colour colour : colours) {
      wire.SetColour(colour);
      co_await Seconds(glowStepSeconds);
    }
  }
}

}  // namespace gridwright
