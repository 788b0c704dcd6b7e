#include "platform/controls/layout/canvas.h"

#include <algorithm>

#include "platform/controls/input/finger.h"
#include "platform/core/screen.h"

namespace gridwright::ui {

float ScreenScale() {
  const Vec2 scale = Screen::Get().Size() / referenceScreen;
  return std::min(scale.x, scale.y);
}

// The first canvas of a launch makes the controls listen to the touchscreen.
void Canvas::SetUp() { Finger::Get(); }

}  // namespace gridwright::ui
