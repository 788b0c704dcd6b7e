#pragma once

namespace gridwright {

class SceneObject;

// Adds the components that load and save the town, and the stores that only they bring. The scene
// must also have the chain registry.
void AddSaveComponents(SceneObject& managers);

}  // namespace gridwright
