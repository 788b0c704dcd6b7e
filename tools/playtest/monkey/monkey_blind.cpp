// The moves that the monkey makes without a plan. They reach whatever the screen offers.
#include <algorithm>

#include "platform/controls/input/finger.h"
#include "platform/controls/widgets/text_field.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/scene/scene.h"
#include "playtest/monkey/monkey.h"
#include "playtest/screen_reader.h"
#include "state/blocks/individual_block.h"
#include "state/buildings/building_data.h"

namespace gridwright {
namespace {

// The one press that is meant to lose the town.
constexpr std::string_view forbidden = "Erase Town";

bool IsSafeToTouch(Vec2 point) {
  const SceneObject* const element = ui::ElementAt(point);
  return element == nullptr || element->Name() != forbidden;
}

}  // namespace

void Monkey::PressAround() {
  for (int presses = dice.Whole(1, 10); presses > 0; --presses) PressAnything();
}

void Monkey::PressAnything() {
  struct Choice {
    const VisibleControl* control;
    int weight;
  };
  const std::vector<VisibleControl> controls = VisibleControls();
  std::vector<Choice> choices;
  choices.reserve(controls.size());
  for (const VisibleControl& control : controls) {
    // Curious: what it has never pressed leads to the screens it has never seen.
    choices.push_back({&control, tally.contains("pressed " + control.name) ? 1 : 8});
  }
  const VisibleControl* control = nullptr;
  Vec2 spot;
  do {
    control = WeightedOf(choices).control;
    std::erase_if(choices, [&](Choice choice) { return choice.control == control; });
    spot = control->rect.At({dice.Real(0.1F, 0.9F), 0.5F});
  } while (ui::ElementAt(spot) != control->object.Get() || control->name == forbidden);
  LogDebug("monkey presses {}", control->name);
  ++tally["pressed " + control->name];
  player.TapAt(spot);
  if (dice.Chance(0.15F) && IsSafeToTouch(spot)) player.TapAt(spot);
  if (const auto field = ui::Finger::Get().FocusedField()) {
    field->Type(AnyOf<std::string>({"Ada", "<b>", " \"\\", "Zoë Ω", std::string(40, 'W')}));
  }
  // Often before the answer has stopped sliding.
  player.Wait(dice.Real(0, 0.7F));
}

void Monkey::TapAnywhere() {
  for (int taps = dice.Whole(1, 5); taps > 0; --taps) {
    const Vec2 point = AnyPoint();
    if (IsSafeToTouch(point)) player.TapAt(point);
    player.Wait(dice.Real(0, 0.3F));
  }
}

// Busy or not.
void Monkey::TapBuilding() {
  player.Tap(AnyOf(FindAll<BuildingData>())->GetBlock().Coordinates());
  player.Wait(dice.Real(0, 0.5F));
  PressAround();
}

void Monkey::DragAnywhere() {
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  if (IsSafeToTouch(from)) player.Drag(from, to, dice.Whole(1, 12));
}

Vec2 Monkey::AnyPoint() {
  const float x = dice.Real(0, 1);
  return Screen::Get().Size() * Vec2(x, dice.Real(0, 1));
}

}  // namespace gridwright
