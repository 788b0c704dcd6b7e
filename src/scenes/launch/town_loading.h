#pragma once

namespace gridwright {

class SceneObject;

// The first layout, the reload of the saved town, and the overlay that covers both.
void AddTownLoading(SceneObject& level);

}  // namespace gridwright
