#pragma once

namespace gridwright {

class SceneObject;

// The tap router, the placer with its templates, removal and the upgrader.
void AddConstructionManagers(SceneObject& level);

}  // namespace gridwright
