/*
 * Draws a span as a hanging curve from its own position to the wire point of the building before
 * it in the chain.
 */
#include "construction/wires/wire.h"

#include "construction/wires/wire_curve.h"
#include "platform/drawing/line_view.h"
#include "state/buildings/building_data.h"

namespace gridwright {

void Wire::UpdateWirePosition() {
  const BuildingData* const predecessor = Object().GetAbove<BuildingData>().Predecessor();
  // Without a predecessor the line stays as it was.
  if (predecessor == nullptr) return;
  const SceneObject& farEnd = predecessor->Object().GetBelow<WirePoint>().Object();
  Object().Get<LineView>().SetPoints(WireCurve(Object().Position(), farEnd.Position()));
}

void Wire::SetColour(Colour colour) { Object().Get<LineView>().colour = colour; }

}  // namespace gridwright
