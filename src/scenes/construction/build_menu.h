#pragma once

namespace gridwright {

class SceneObject;

// Network buildings at the left edge of the screen, consumer buildings at the right. A building's
// button is named by its title, such as "Power Station".
void AddBuildMenu(SceneObject& level);

}  // namespace gridwright
