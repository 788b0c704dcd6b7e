/*
 * Chooses a building type by finger: it waits for both side panels to close, opens the one for the
 * type, presses its selector and leaves the menu closed, or does nothing if the type is already
 * selected.
 */
#include "construction/menu/object_selectors.h"
#include "construction/menu/selectors_activation_manager.h"
#include "platform/controls/widgets/button.h"
#include "platform/scene/scene.h"
#include "playtest/player.h"

namespace gridwright {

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
  // Pressed only while the panel is fully out; otherwise the wait below is enough.
  if (side.state == State::Extended) Press(*side.retractButton);
  WaitUntil([&] { return side.state == State::Closed; }, "the build menu to close");
}

}  // namespace gridwright
