#pragma once

namespace gridwright {

class SceneObject;

// The tutorial, its guide and his two fingers.
void AddLessons(SceneObject& level);

}  // namespace gridwright
