#pragma once

namespace gridwright {

class SceneObject;

// The menu screen with its seven panels, and the display's buttons that open them. After the
// display.
void AddMenus(SceneObject& level);

}  // namespace gridwright
