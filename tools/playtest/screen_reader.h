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

// A point on something drawn, named by the path of what is drawn there.
struct DrawnSpot {
  Handle<SceneObject> object;
  std::string path;
  Vec2 point;
};
// The middle of each picture, text and surface in sight that is neither a control nor on one that
// a tap there would press. Leaves out what the guide points with and a building's badge, both
// meant to be tapped through.
std::vector<DrawnSpot> IdleSpots();
// Whether it is on show and draws anything at all.
bool IsDrawn(SceneObject& object);
// Whether a finger put there now would press a button, or work a slider, list or field.
bool IsControlAt(Vec2 point);

// Without tags, and without those that a card covers.
std::vector<std::string> VisibleTexts();

// One line for each visible text that does not fit or would be under 14 pixels on a 1280x720
// screen, and each button that would be under 44.
std::vector<std::string> AuditScreen();

}  // namespace gridwright
