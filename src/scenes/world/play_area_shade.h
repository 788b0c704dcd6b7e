#pragma once

#include "platform/drawing/look.h"
#include "platform/scene/component.h"
#include "state/blocks/grid_coordinate.h"

namespace gridwright {

// Land on which the player may not build yet is dimmed. These leave a cell of the play area as it
// is.
void DimBeyondPlayArea(GridCoordinate cell, Mesh& mesh);
void DimBeyondPlayArea(GridCoordinate cell, Look& look);

// Lights the land and its trees up when a promotion widens the play area.
class PlayAreaShade final : public Component {
 public:
  void SetUp() override;

 private:
  void Refresh() const;
};

}  // namespace gridwright
