#pragma once

namespace gridwright {

class SceneObject;

// The warehouse shop and the button that opens it. It needs the display and the build menu.
void AddWarehouseShop(SceneObject& level);

}  // namespace gridwright
