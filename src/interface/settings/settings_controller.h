#pragma once

#include "platform/core/colour.h"
#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Label;
class Toggle;
}  // namespace ui

// The music and sound switches, which the preferences remember, and the reset of all progress.
class SettingsController final : public Component {
 public:
  struct Switch {
    Handle<ui::Label> text;
    Handle<ui::Toggle> toggle;
  };

  void Start() override;

  // Both toggle. Music that is off plays on silently; the sound switch governs the music too.
  void MuteMusic() const;
  void MuteAllSounds() const;

  void ResetGameProgressOpenConfirmationPanel() const;
  // The answer to the confirmation. Yes wipes everything, stops the game, counts down and
  // relaunches. If the wipe fails, the confirmation says so and the game goes on.
  void FinalReset(bool deleteData);

  Switch music;
  Switch sound;
  Colour onColour;
  Colour offColour;
  Handle<SceneObject> confirmationPanel;
  Handle<SceneObject> failureNotice;
  Handle<SceneObject> timerPanel;
  Handle<ui::Label> timerText;

 private:
  void SetMusic(bool isOn) const;
  void SetSound(bool isOn) const;
  void Show(const Switch& view, bool isOn) const;
  Routine CountDownToRelaunch() const;
};

}  // namespace gridwright
