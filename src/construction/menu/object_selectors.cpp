/*
 * Runs the building menu's buttons: labels them with costs, keeps track of the selected type and
 * highlights its button. A press selects a type, NoteOffer collects the sites offered for it, and
 * NoteBuilt takes the highlights away once one of those is built on.
 */
#include "construction/menu/object_selectors.h"

#include <algorithm>

#include "construction/menu/selectors_activation_manager.h"
#include "interface/canvases/block_canvases.h"
#include "interface/sound/audio_manager.h"
#include "platform/controls/widgets/button.h"
#include "state/text/money_converter.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {

void ObjectSelectors::Start() {
  for (const SelectorButton& selector : buttons) {
    const BuildingTuning& tuning = GameDataMisc::Get().Of(selector.type);
    selector.moneyLabel->SetText(MoneyConverter::FormatCurrency(tuning.costGameMoney));
    selector.materialLabel->SetText(std::to_string(tuning.buildingStockReq) + "T");
    // The type is captured by value, as the handler runs long after this loop.
    selector.button->OnClick.Subscribe(*this, [this, type = selector.type] { Press(type); });
  }
  UnHighlightAllButtons();
}

void ObjectSelectors::Press(BuildingType type) {
  PlaySound("ShortClick");
  DeleteExistingCanvasIfAny();
  Object().Get<SelectorsActivationManager>().SelectorsRetractionTimer(true);
  // A second press on the same button cancels the selection.
  SelectBuilding(type == selectedBuilding ? BuildingType::Null : type);
}

void ObjectSelectors::SelectBuilding(BuildingType type) {
  selectedBuilding = type;
  // Offers belong to one selection, so a site offered for the previous type no longer counts in
  // NoteBuilt.
  sitesOffered.clear();
  for (const SelectorButton& selector : buttons) {
    selector.highlighter->SetActive(selector.type == type);
  }
}

void ObjectSelectors::SelectorButtonHighlightingStatus(bool status, std::size_t childPosition) {
  UnHighlightAllButtons();
  buttons.at(childPosition).highlighter->SetActive(status);
}

ui::Button* ObjectSelectors::GetSelectorButton(BuildingType type) const {
  // Looks for the family's first level, so a level 3 type finds the same button as level 1.
  // Returns null if there is none.
  const auto found = std::ranges::find(buttons, TypeOf(FamilyOf(type), 1), &SelectorButton::type);
  return found != buttons.end() ? found->button.Get() : nullptr;
}

void ObjectSelectors::NoteOffer(const IndividualBlock& site) { sitesOffered.insert(&site); }

void ObjectSelectors::NoteBuilt(const IndividualBlock& site) {
  if (sitesOffered.contains(&site)) UnHighlightAllButtons();
}

}  // namespace gridwright
