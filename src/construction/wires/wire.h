#pragma once

#include "platform/core/colour.h"
#include "platform/scene/component.h"

namespace gridwright {

// Marks the socket of a building at which the wires of its successors end.
class WirePoint final : public Component {};

// One span of wire, a child of its socket. Its line runs to the wire point of the building that its
// own building hangs from.
class Wire final : public Component {
 public:
  // Draws the line between the places where its two ends are now, in place of the old one.
  void UpdateWirePosition();

  // Holds for the line as it is and as it will be drawn.
  void SetColour(Colour colour);
};

}  // namespace gridwright
