#pragma once

namespace gridwright {

class SceneObject;

// The stock registry, the hazard calculator and the table of looks, which every building needs.
void AddNetworkManagers(SceneObject& level);

}  // namespace gridwright
