#pragma once

namespace gridwright {

class SceneObject;

// The hazard meter, the flying reward icons and the pulses of the balance icons. Comes after
// AddDisplay, whose counters they use.
void AddNetworkDisplay(SceneObject& level);

}  // namespace gridwright
