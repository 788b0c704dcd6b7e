/*
 * Applies the stored music and sound switches at start, flips and stores them on request, and runs
 * the reset of progress. SetMusic and SetSound change the audio and the switch on screen but do
 * not write the preferences; the two Mute methods do that afterwards. A reset goes from the
 * confirmation panel to FinalReset and, once the wipe has succeeded, to a countdown that ends in a
 * request to relaunch.
 */
#include "interface/settings/settings_controller.h"

#include <fmt/core.h>

#include "interface/sound/audio_manager.h"
#include "platform/controls/widgets/label.h"
#include "platform/controls/widgets/toggle.h"
#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "state/saves/wipe.h"

namespace gridwright {
namespace {

constexpr const char* musicKey = "Music";
constexpr const char* soundKey = "Sound";
constexpr std::string_view tune = "InGame";
constexpr float musicVolume = 0.25F;
constexpr int countdownSeconds = 5;

}  // namespace

void SettingsController::Start() {
  const Preferences& preferences = Preferences::Get();
  // Without a stored value nothing is touched, so the audio and the switch keep the state they
  // were set up with.
  if (preferences.HasKey(musicKey)) SetMusic(preferences.GetInt(musicKey) != 0);
  if (preferences.HasKey(soundKey)) SetSound(preferences.GetInt(soundKey) != 0);
}

void SettingsController::MuteMusic() const {
  // The present volume serves as the state: at 0 the music counts as off and this call turns it
  // on, at 0.25 it turns it off.
  const bool isOn = Find<AudioManager>().GetAudioSource(tune)->Volume() <= 0;
  SetMusic(isOn);
  Preferences::Get().SetInt(musicKey, isOn ? 1 : 0);
}

void SettingsController::MuteAllSounds() const {
  const bool isOn = Audio::Get().ListenerVolume() == 0;
  SetSound(isOn);
  Preferences::Get().SetInt(soundKey, isOn ? 1 : 0);
}

void SettingsController::ResetGameProgressOpenConfirmationPanel() const {
  // Hides the notice of an earlier failed wipe, which would otherwise still show when the panel
  // opens again.
  failureNotice->SetActive(false);
  confirmationPanel->SetActive(true);
}

void SettingsController::FinalReset(bool deleteData) {
  if (!deleteData) {
    confirmationPanel->SetActive(false);
  } else if (WipeAllProgress()) {
    Run(CountDownToRelaunch());
  } else {
    failureNotice->SetActive(true);
    PlaySound("Error");
  }
}

void SettingsController::SetMusic(bool isOn) const {
  Find<AudioManager>().Resume(tune, isOn ? musicVolume : 0);
  Show(music, isOn);
}

void SettingsController::SetSound(bool isOn) const {
  Audio::Get().SetListenerVolume(isOn ? 1 : 0);
  Show(sound, isOn);
}

void SettingsController::Show(const Switch& view, bool isOn) const {
  view.text->SetText(isOn ? "On" : "Off");
  view.text->colour = isOn ? onColour : offColour;
  view.toggle->isOn = isOn;
}

Routine SettingsController::CountDownToRelaunch() const {
  // With the time scale at 0 the game stands still, so the countdown below has to wait in real
  // seconds. It shows 5, 4, 3, 2 and 1 for a second each.
  Clock::Get().timeScale = 0;
  timerPanel->SetActive(true);
  for (int left = countdownSeconds; left > 0; --left) {
    timerText->SetText(
        fmt::format("Your game data has been resetted. Restarting in {} seconds", left));
    co_await RealSeconds(1);
  }
  Application::Get().wantsRelaunch = true;
}

}  // namespace gridwright
