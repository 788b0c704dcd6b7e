#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/layout/rect.h"
#include "platform/core/handle.h"

// What a player sees of the controls at this moment.
namespace gridwright {

class SceneObject;

// A button, slider, list or text field of which some part is on the screen.
struct VisibleControl {
  Handle<SceneObject> object;
  std::string name;
  std::string label;  // The first text on it, without tags.
  ui::Rect rect;      // The visible part, in screen pixels.
  bool isInteractable = true;

  // Where a finger would land on it, if anything of it is uncovered.
  std::optional<Vec2> Spot() const;
};

// From front to back.
std::vector<VisibleControl> VisibleControls();
// Those whose name or label is `path`. In "Shop/Close" the earlier names are of any ancestors.
std::vector<VisibleControl> VisibleControls(std::string_view path);

// Without tags, and without those that a card covers.
std::vector<std::string> VisibleTexts();

// One line for each visible text that does not fit or would be under 14 pixels on a 1280x720
// screen, and each button that would be under 44.
std::vector<std::string> AuditScreen();

}  // namespace gridwright
