/*
 * Moves the name between the text field, the preferences and the name plate. The same class serves
 * two scenes, and the handles that are set tell it which one it is in.
 */
#include "interface/settings/username_handler.h"

#include "interface/settings/player_name.h"
#include "platform/controls/controls.h"

namespace gridwright {

// A newcomer starts typing straight away, and his first keys must not be lost.
void UsernameHandler::OnEnable() {
  if (nameScreen) usernameText->Focus();
}

void UsernameHandler::Start() {
  if (!usernameViewGameLevel) return;
  usernameViewGameLevel->SetText(PlayerName());
  usernameText->SetText(PlayerName());
}

void UsernameHandler::SaveUsername() const {
  StorePlayerName(usernameText->Text());
  nameScreen->SetActive(false);
}

void UsernameHandler::SkipUsername() const {
  StorePlayerName(defaultPlayerName);
  nameScreen->SetActive(false);
}

void UsernameHandler::UpdateUsername() {
  StorePlayerName(usernameText->Text());
  // Reads the name back instead of showing the field's text, because storing may have dropped
  // characters or cut it.
  usernameViewGameLevel->SetText(PlayerName());
  // Two fades at once would both drive the prompt's alpha.
  promptFade.Stop();
  promptFade = Run(FadePrompt());
}

Routine UsernameHandler::FadePrompt() const {
  // The fade in lasts as long as the opacity that is missing: from an alpha of 0.4 it takes 0.6
  // seconds, so an interrupted prompt carries on at the same speed.
  co_await ui::FadeTo(*prompt, 1, 1 - prompt->alpha, Ease::Linear).Finished();
  co_await ui::FadeTo(*prompt, 0, 1, Ease::Linear).Finished();
}

}  // namespace gridwright
