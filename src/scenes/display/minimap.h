#pragma once

namespace gridwright {

class SceneObject;

// The map in the corner, and the one that fills the screen.
void AddMinimap(SceneObject& level);

}  // namespace gridwright
