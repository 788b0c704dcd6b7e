#include <optional>

#include "construction/menu/object_selectors.h"
#include "construction/menu/selectors_activation_manager.h"
#include "platform/controls/input/finger.h"
#include "platform/controls/widgets/button.h"
#include "platform/controls/widgets/scroll_view.h"
#include "platform/scene/scene.h"
#include "playtest/player.h"

namespace gridwright {
namespace {

// Controls slide in, so one that is not there yet gets this long to arrive.
constexpr double secondsToAppear = 2;

// A screen point where a finger would land on the button.
std::optional<Vec2> FindSpotOn(const ui::Button& button) {
  const ui::Placed placed = ui::Locate(button.Object());
  if (!button.IsLive() || !button.interactable || !placed.isInteractable) return std::nullopt;
  for (const Vec2 share : {Vec2(0.5F), {0.25F, 0.5F}, {0.75F, 0.5F}, {0.5F, 0.25F}, {0.5F, 0.75F}}) {
    const Vec2 point = placed.rect.At(share);
    const SceneObject* const hit = ui::ElementAt(point);
    if (placed.clip.Contains(point) && hit != nullptr && hit->TryAbove<ui::Button>() == &button) {
      return point;
    }
  }
  return std::nullopt;
}

bool IsCalled(const ui::Button& button, std::string_view name) {
  const auto* const caption = button.Object().TryBelow<ui::Label>();
  return button.Object().Name() == name || (caption != nullptr && caption->Text() == name);
}

void ScrollTo(Player& player, const ui::Button& button, const ui::ScrollView& list) {
  constexpr int mostDrags = 50;
  for (int drags = 0; drags < mostDrags && !FindSpotOn(button); ++drags) {
    const ui::Rect view = list.GetFrame().ScreenRect();
    const Vec2 way = view.Centre() - button.GetFrame().ScreenRect().Centre();
    const Vec2 reach = view.Size() / 3.0F;
    player.Drag(view.Centre(), view.Centre() + glm::clamp(way, -reach, reach), 30);
    player.Wait(1);
  }
}

}  // namespace

ui::Button* Player::PressableButton(std::string_view name) {
  for (ui::Button* button : FindAll<ui::Button>()) {
    if (IsCalled(*button, name) && FindSpotOn(*button)) return button;
  }
  return nullptr;
}

void Player::Press(std::string_view name) {
  WaitUntil([&] { return PressableButton(name) != nullptr; },
            "a button \"" + std::string(name) + "\" within reach", secondsToAppear);
  Press(*PressableButton(name));
}

void Player::Press(const ui::Button& button) {
  const Handle<const ui::Button> target = button;
  if (const auto* list = button.Object().TryAbove<ui::ScrollView>()) ScrollTo(*this, button, *list);

  std::optional<Vec2> spot;
  WaitUntil(
      [&] {
        const std::optional<Vec2> before = spot;
        spot = target ? FindSpotOn(*target) : std::nullopt;
        return spot && before && glm::distance(*spot, *before) < 1;
      },
      "the button \"" + button.Object().Name() + "\" to rest within reach", secondsToAppear);
  TapAt(*spot);
}

void Player::Choose(BuildingType type) {
  using State = SelectorPanel::State;
  const auto& selectors = Find<ObjectSelectors>();
  if (selectors.SelectedBuilding() == type) return;

  const auto& menu = Find<SelectorsActivationManager>();
  const SelectorPanel& side = IsConsumerBuilding(type) ? menu.consumerBuildings : menu.powerSupply;
  WaitUntil(
      [&] {
        return menu.powerSupply.state == State::Closed &&
               menu.consumerBuildings.state == State::Closed;
      },
      "the build menu to close");
  Press(*side.defaultButton);
  Press(*selectors.GetSelectorButton(type));
  Require(selectors.SelectedBuilding() == type, NameOf(type) + " to be chosen");
  if (side.state == State::Extended) Press(*side.retractButton);
  WaitUntil([&] { return side.state == State::Closed; }, "the build menu to close");
}

}  // namespace gridwright
