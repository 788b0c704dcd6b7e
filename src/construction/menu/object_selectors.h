#pragma once

#include <set>
#include <vector>

#include "platform/scene/component.h"
#include "state/buildings/building_type.h"

namespace gridwright {

class IndividualBlock;

namespace ui {
class Button;
class Label;
}  // namespace ui

// One button of the build menu.
struct SelectorButton {
  BuildingType type = BuildingType::Null;
  Handle<ui::Button> button;
  Handle<SceneObject> highlighter;
  Handle<ui::Label> moneyLabel;
  Handle<ui::Label> materialLabel;
};

// The build menu's buttons, and the player's choice of what to build next.
class ObjectSelectors final : public Component {
 public:
  void Start() override;

  // Null when nothing is chosen.
  BuildingType SelectedBuilding() const { return selectedBuilding; }

  // Chooses a type as its button would, but never unchooses it. Null clears the choice.
  void SelectBuilding(BuildingType type);
  void UnHighlightAllButtons() { SelectBuilding(BuildingType::Null); }
  // Clears the choice, and then lights the button at this place in `buttons` without choosing it.
  void SelectorButtonHighlightingStatus(bool status, std::size_t childPosition);

  // The button of the type's family, or null.
  ui::Button* GetSelectorButton(BuildingType type) const;

  // A choice is used up by a building that was ordered with it. One made since then stays.
  void NoteOffer(const IndividualBlock& site);
  void NoteBuilt(const IndividualBlock& site);

  std::vector<SelectorButton> buttons;

 private:
  void Press(BuildingType type);

  BuildingType selectedBuilding = BuildingType::Null;
  std::set<const IndividualBlock*> sitesOffered;
};

}  // namespace gridwright
