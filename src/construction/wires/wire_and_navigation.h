#pragma once

#include <vector>

#include "construction/wires/wire.h"

namespace gridwright {

// On every building of a supply chain: keeps its wires hanging from its predecessor, whichever of
// the two rises, turns or is rebuilt.
class WireAndNavigation final : public Component {
 public:
  void SetUp() override;

  // Turns a building that has just been linked, and at a corner the one before it. Angles are not
  // saved: they come back because a town is rebuilt in the order it was placed.
  void CheckForRotation();

  // None on a power station.
  std::vector<Handle<Wire>> spans;

 private:
  void UpdateWireAndObject(int angle);
  void RedrawOwnWires();
  void RedrawWiresAround();
};

}  // namespace gridwright
