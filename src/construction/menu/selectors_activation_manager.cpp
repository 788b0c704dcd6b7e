/*
 * Drives the two sliding panels of the build menu as small state machines that run from Closed
 * through Opening and Extended to Closing and back. A press goes through Toggle, which starts Open
 * or Close as a routine, and these change the state between waits on the slides. A shared timer
 * closes an extended panel after eight seconds unless it is restarted or stopped.
 */
#include "construction/menu/selectors_activation_manager.h"

#include "interface/display/base_reference_ui.h"
#include "interface/sound/audio_manager.h"
#include "platform/controls/tweens.h"
#include "platform/controls/widgets/button.h"
#include "platform/scene/scene.h"

namespace gridwright {
namespace {

using State = SelectorPanel::State;

constexpr double secondsUntilRetraction = 8;

}  // namespace

void SelectorsActivationManager::Start() {
  for (SelectorPanel* side : {&powerSupply, &consumerBuildings}) {
    for (const auto& button : {side->defaultButton, side->retractButton}) {
      button->OnClick.Subscribe(*this, [this, side] {
        PlaySound("Click");
        Toggle(*side);
      });
    }
  }
}

void SelectorsActivationManager::SelectorsRetractionTimer(bool toStart) {
  // Stopping first leaves one timer at a time. A panel opened at second 0, closed by hand and
  // reopened at second 5 retracts at second 13, not 8.
  retraction.Stop();
  if (!toStart) return;
  retraction = After(secondsUntilRetraction, [this] {
    for (SelectorPanel* side : {&powerSupply, &consumerBuildings}) {
      if (side->state == State::Extended) Run(Close(side));
    }
  });
}

void SelectorsActivationManager::MaskVisibility(bool isVisible) const {
  powerSupply.mask->SetActive(isVisible);
  consumerBuildings.mask->SetActive(isVisible);
}

void SelectorsActivationManager::Toggle(SelectorPanel& side) {
  // Presses while a panel is Opening or Closing fall through both tests, and an open panel keeps
  // the other from opening.
  if (side.state == State::Extended) {
    Run(Close(&side));
  } else if (powerSupply.state == State::Closed && consumerBuildings.state == State::Closed) {
    Run(Open(&side));
    SelectorsRetractionTimer(true);
  }
}

Routine SelectorsActivationManager::Open(SelectorPanel* side) {
  side->state = State::Opening;
  side->retractButton->interactable = true;
  MakeRoom(true);
  side->mask->SetActive(true);
  co_await ui::MoveTo(*side->panel, {0, 0}, 0.25F).Finished();
  side->state = State::Extended;
  side->retractButton->Object().SetActive(true);
  ui::MoveTo(*side->retractButton, {0, 0}, 0.15F);
}

Routine SelectorsActivationManager::Close(SelectorPanel* side) {
  // The button slides away before the panel, and Closed is set only after both slides and the
  // pause, about 0.3 seconds in all, so neither panel can open earlier.
  side->state = State::Closing;
  side->retractButton->interactable = false;
  co_await ui::MoveTo(*side->retractButton, side->hiddenButtonPosition, 0.1F).Finished();
  side->retractButton->Object().SetActive(false);
  co_await ui::MoveTo(*side->panel, side->hiddenPanelPosition, 0.1F).Finished();
  co_await Seconds(0.1);
  side->state = State::Closed;
  side->mask->SetActive(false);
  MakeRoom(false);
}

void SelectorsActivationManager::MakeRoom(bool isNeeded) const {
  powerSupply.defaultButton->Object().SetActive(!isNeeded);
  consumerBuildings.defaultButton->Object().SetActive(!isNeeded);
  for (const auto element : {DisplayElement::MinimapPanel, DisplayElement::PlayerNamePanel}) {
    Find<BaseReferenceUI>().Move(element, isNeeded ? Slide::Out : Slide::In, 0.2F);
  }
}

}  // namespace gridwright
