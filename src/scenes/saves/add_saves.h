#pragma once

namespace gridwright {

class SceneObject;

// First-start detection, loading, the autosave, the play clock, and the health and stock stores.
void AddSaves(SceneObject& level);

}  // namespace gridwright
