/*
 * Adds to a network building the components for its rise and its wiring, with the family deciding
 * how many it gets. Each early return ends the list for the families that need no more.
 */
#include "scenes/construction/building_parts.h"

#include "construction/placement/building_rise.h"
#include "construction/wires/wire_and_navigation.h"
#include "network/current/current_flow.h"
#include "platform/drawing/line_view.h"

namespace gridwright {
namespace {

constexpr float wireWidth = 0.125F;
constexpr float wireRim = 0.05F;
constexpr Colour unusedWireColour = Colour::FromBytes(52, 58, 78);

Wire& AddSpan(SceneObject& socket) {
  SceneObject& span = socket.AddChild("Wire");
  auto& line = span.Add<LineView>();
  line.width = wireWidth;
  line.rim = wireRim;
  line.colour = unusedWireColour;
  span.Add<CurrentFlow>();
  return span.Add<Wire>();
}

}  // namespace

void AddConstructionParts(SceneObject& building, BuildingType type) {
  if (!IsNetworkBuilding(type)) return;
  const BuildingFamily family = FamilyOf(type);
  // A consumer station alone gets a settling time other than zero.
  building.Add<BuildingRise>().timeToSettle = family == BuildingFamily::ConsumerStation ? 1 : 0;
  if (family == BuildingFamily::WareHouse) return;

  auto& wires = building.Add<WireAndNavigation>();
  // Only Socket A carries the wire point, while both sockets of a substation, pole or consumer
  // station carry a span.
  building.FindChild("Socket A")->Add<WirePoint>();
  if (family == BuildingFamily::PowerStation) return;
  for (const char* socket : {"Socket A", "Socket B"}) {
    wires.spans.emplace_back(AddSpan(*building.FindChild(socket)));
  }
}

}  // namespace gridwright
