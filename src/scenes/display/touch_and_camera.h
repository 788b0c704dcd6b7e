#pragma once

namespace gridwright {

class SceneObject;

// Touch input, the sound table, the camera rig, and the slider of display elements that later steps
// register theirs with.
void AddTouchAndCamera(SceneObject& level);

}  // namespace gridwright
