/*
 * Types a text into a label by setting longer and longer prefixes of it with a pause after each,
 * and erases it by the same steps backwards. Requests for the message line are turned away while
 * isTyping or isUntyping is set, and the routines raise and lower those flags themselves. Alerts
 * leave standingText alone, so that it can be put back after them. Typing into other labels runs
 * on a component of the label's own object and touches none of this state.
 */
#include "interface/messages/dialogue_box_handler.h"

#include <algorithm>

#include "interface/messages/typing.h"
#include "platform/controls/controls.h"
#include "platform/scene/scene.h"

namespace gridwright {
namespace {

Routine TextToTypingType(Handle<ui::Label> label, std::string text, float pause) {
  for (const std::size_t length : TypingStops(text)) {
    label->SetText(text.substr(0, length));
    co_await Seconds(pause);
  }
}

// Carries the typing into a label other than the message line's, so that it ends with that label.
class Typist final : public Component {};

}  // namespace

void DialogueBoxHandler::Start() {
  boxMargins = box->Get<ui::Frame>().ResolvedSize().y - scroller->GetFrame().ResolvedSize().y;
  scrollerSize = scroller->GetFrame().size.y;
  instructorImageRef->picture = instructorImage1;
  box->SetActive(!Text().empty());
}

void DialogueBoxHandler::TextToTypingEffect(std::string text) {
  if (IsBusy()) return;
  // An alert that is typed out but still in its reading time does not count as busy. Without this
  // stop it would later put the old text back over the new one.
  alert.Stop();
  standingText = text;
  Run(TypeMessage(std::move(text)));
}

void DialogueBoxHandler::ShowAlert(std::string text) {
  if (IsBusy()) return;
  alert.Stop();
  alert = Run(TypeAlert(std::move(text)));
}

void DialogueBoxHandler::TextToUnTypingEffect() {
  if (IsBusy()) return;
  alert.Stop();
  standingText.clear();
  Run(TextToTypingUnType());
}

void DialogueBoxHandler::TypeEffect(ui::Label& label, std::string text) {
  SceneObject& object = label.Object();
  Typist& typist = object.Try<Typist>() != nullptr ? object.Get<Typist>() : object.Add<Typist>();
  typist.EndRoutines();
  // An inactive label cannot be typed into; it shows the whole text when it appears.
  label.SetText(text);
  typist.Run(TextToTypingType(label, std::move(text), typingSpeed));
}

const std::string& DialogueBoxHandler::Text() const { return gameInfoDialogueBoxTextUI->Text(); }

Routine DialogueBoxHandler::TypeMessage(std::string text) {
  isTyping = true;
  SetText("");
  FitBoxTo(text);
  // The empty SetText above has hidden the box, so it is shown again before the first character.
  box->SetActive(!text.empty());
  scroller->ScrollToEnd();
  talking = Run(Talk());
  co_await TextToTypingType(gameInfoDialogueBoxTextUI, std::move(text), typingSpeed);
  talking.Stop();
  instructorImageRef->picture = instructorImage1;
  isTyping = false;
}

Routine DialogueBoxHandler::TypeAlert(std::string text) {
  co_await TypeMessage(std::move(text));
  co_await Seconds(alertReadingTime);
  FitBoxTo(standingText);
  SetText(standingText);
}

Routine DialogueBoxHandler::TextToTypingUnType() {
  isUntyping = true;
  const std::string text = Text();
  const std::vector<std::size_t> stops = TypingStops(text);
  for (std::size_t left = stops.size(); left > 0; --left) {
    // Each round goes back to the stop before the current one. With stops 1, 2 and 3 the prefixes
    // are 2, 1 and 0 bytes long.
    SetText(text.substr(0, left > 1 ? stops[left - 2] : 0));
    co_await Seconds(0.001);
  }
  isUntyping = false;
}

Routine DialogueBoxHandler::Talk() {
  for (bool isMouthOpen = false;; isMouthOpen = !isMouthOpen) {
    instructorImageRef->picture = isMouthOpen ? instructorImage2 : instructorImage1;
    co_await Seconds(0.1);
  }
}

void DialogueBoxHandler::SetText(std::string text) {
  box->SetActive(!text.empty());
  gameInfoDialogueBoxTextUI->SetText(std::move(text));
}

void DialogueBoxHandler::FitBoxTo(const std::string& text) {
  const ui::Label& label = *gameInfoDialogueBoxTextUI;
  const float width = label.GetFrame().ResolvedSize().x;
  const float needed = ui::LayOutText(text, label, width).size.y + boxMargins;
  // If 40 is needed and shortestBox is 60, the box becomes 60 and the scroller gives up the spare
  // 20. If more than tallestBox is needed, the difference is negative and the scroller keeps its
  // starting size.
  const float height = std::clamp(needed, shortestBox, tallestBox);
  box->Get<ui::Frame>().size.y = height;
  scroller->GetFrame().size.y = scrollerSize - std::max(0.0F, height - needed);
}

void ShowMessage(std::string_view text) {
  if (auto* line = TryFind<DialogueBoxHandler>()) line->ShowAlert(std::string(text));
}

}  // namespace gridwright
