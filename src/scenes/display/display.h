#pragma once

namespace gridwright {

class SceneObject;

// The top edge of the screen: rank, clock and balances.
void AddDisplay(SceneObject& level);

}  // namespace gridwright
